// The built-in name table's content.
#include "compiler/common.h"

#include <initializer_list>

Table* Table::Instance() {
    // A function-local static: built once, thread-safe, torn down at exit.
    static Table mInstance;
    return &mInstance;
}

Table::Table() {
    // Drawing functions first; they are then merged into mFunctions.
    mDraws = {
        {"DRAWBARLINE", {4}},  {"DRAWICON", {3, 4}}, {"DRAWKLINE", {4}},
        {"DRAWKLINEEX", {5}},  {"DRAWLINE", {4, 5}}, {"DRAWTEXT", {3, 4}},
        {"DRAWNUMBER", {4}},   {"DRAWSL", {5}},      {"PARTLINE2", {-1}},
        {"PARTLINE", {2}},     {"POLYLINE", {2}},    {"STICKLINE", {5}},
        {"VERTLINE", {2}},
    };

    auto add = [this](int count, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            mFunctions.emplace(name, std::vector<int>{count});
        }
    };
    add(0, {"C", "CLOSE", "L", "LOW", "H", "HIGH", "O", "OPEN", "V", "VOL", "BARSTATUS",
            "ISLASTBAR", "PERIOD", "BARPOS", "DATE", "DAY", "HOUR", "MINUTE", "MONTH", "TIME",
            "WEEKDAY", "YEAR"});
    add(1, {"ALIGNRIGHT", "BARSCOUNT", "BARSLAST", "BARSNEXT", "BARSSINCE", "CONST",
            "CURRBARSCOUNT", "LOWRANGE", "TOPRANGE", "TOTALBARSCOUNT", "ABS", "ASIN", "ACOS",
            "ATAN", "CEILING", "COS", "EXP", "FLOOR", "FRACPART", "INTPART", "LN", "LOG", "RAND",
            "REVERSE", "ROUND", "SGN", "SIGN", "SIN", "SQRT", "TAN", "LAST", "NOT"});
    add(2, {"ALTFILTER", "BACKSET", "BARSSINCEN", "COUNT", "COUNT2", "DMA", "DTPRICE", "EMA",
            "EMA2", "FILTER", "HHV", "HHVBARS", "HOD", "LLV", "LLVBARS", "LOD", "MA", "MEMA",
            "MULAR", "REF", "REFX", "SUM", "SUMBARS", "WMA", "ZTPRICE", "MAX", "MIN", "MOD",
            "POW", "ROUND2", "AVEDEV", "DEVSQ", "FORCAST", "SLOPE", "STD", "STDP", "VAR", "VARP",
            "ALL", "ANY", "CROSS", "DOWNNDAY", "EVERY", "EXIST", "UPNDAY", "VALUEWHEN"});
    add(3, {"SMA", "COVAR", "RELATE", "BETWEEN", "IF", "IFF", "IFN", "LONGCROSS", "NDAY", "RANGE",
            "COLORRGB", "SAR", "SARTURN"});
    add(4, {"FINDHIGH", "FINDHIGHBARS", "FINDLOW", "FINDLOWBARS"});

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
