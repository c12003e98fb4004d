// The built-in name table's content: the functions come from the rows of
// compiler/functions.def, the constants and display properties are here.
#include "compiler/common.h"

#include <initializer_list>
#include <vector>

Table* Table::Instance() {
    // A function-local static: built once, thread-safe, torn down at exit.
    static Table mInstance;
    return &mInstance;
}

namespace {

enum class Kind { Series, Draw };

}  // namespace

Table::Table() {
    // Each row's names go to mDraws or mFunctions by kind; the drawing
    // functions are then merged into mFunctions.
    auto add = [this](Kind kind, const char* name, const char* alias, std::vector<int> const& counts) {
        auto& map = kind == Kind::Draw ? mDraws : mFunctions;
        map.emplace(name, counts);
        if (*alias != '\0') {
            map.emplace(alias, counts);
        }
    };
// A row's "(3, 4)" without its brackets.
#define FORMULA_COUNTS(...) __VA_ARGS__
#define FORMULA_FUNCTION(name, alias, counts, kind, cls) \
    add(Kind::kind, name, alias, {FORMULA_COUNTS counts});
#include "compiler/functions.def"
#undef FORMULA_COUNTS

    for (auto const& entry : mDraws) {
        mFunctions.emplace(entry.first, entry.second);  // never overwrites
    }

    mStatics = {{"NULL", true}, {"DRAWNULL", true}};

    for (const char* name :
         {"COLORBLACK", "COLORBLUE", "COLORCYAN", "COLORGRAY", "COLORGREEN", "COLORMAGENTA",
          "COLORORANGE", "COLORPURPLE", "COLORRED", "COLORWHITE", "COLORYELLOW", "COLORSTICK",
          "LINETHICK1", "LINETHICK2", "LINETHICK3", "LINETHICK4", "LINETHICK5", "LINETHICK6",
          "LINETHICK7", "LINETHICK8", "LINETHICK9", "CIRCLEDOT", "CROSSDOT", "DOTLINE",
          "LINESTICK", "NODRAW", "POINTDOT", "STICK", "VOLSTICK"}) {
        mProperties.emplace(name, true);
    }
}

// The maps go in reverse order of declaration.
Table::~Table() = default;

bool Table::IsFunction(std::string name) const { return mFunctions.count(name) != 0; }

bool Table::IsDraw(std::string name) const { return mDraws.count(name) != 0; }

bool Table::IsStatic(std::string name) const { return mStatics.count(name) != 0; }

bool Table::IsProperty(std::string name) const { return mProperties.count(name) != 0; }

std::vector<int> Table::FunctionParamsCount(std::string name) const {
    auto it = mFunctions.find(name);
    if (it == mFunctions.end()) {
        return {};
    }
    return it->second;
}

namespace {

template <typename Map>
std::vector<std::string> KeysOf(Map const& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (auto const& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

}  // namespace

std::vector<std::string> Table::FunctionNames() const { return KeysOf(mFunctions); }

std::vector<std::string> Table::StaticNames() const { return KeysOf(mStatics); }

std::vector<std::string> Table::PropertyNames() const { return KeysOf(mProperties); }

bool Table::AllowsParamsCount(std::string const& name, std::size_t count) const {
    auto it = mFunctions.find(name);
    if (it == mFunctions.end()) {
        return false;
    }
    for (int allowed : it->second) {
        if (allowed == -1) {
            // Any odd count of at least 3; decides on its own.
            return count >= 3 && count % 2 == 1;
        }
        if (allowed >= 0 && static_cast<std::size_t>(allowed) == count) {
            return true;
        }
    }
    return false;
}
