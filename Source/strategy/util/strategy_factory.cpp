// The factory's entries: the rows of compiler/functions.def, walked in their
// order (the market data names first, since formulas use them most).
#include "strategy/util/strategy_factory.h"

#include <cstring>
#include <iterator>

#include "strategy/util/strategy_classes.h"

namespace {

using Maker = Strategy* (*)();

template <typename T>
Strategy* Make() {
    return new T();
}

struct Entry {
    const char* name;
    const char* alias;  // second name, or ""
    Maker make;
};

const Entry kEntries[] = {
#define FORMULA_FUNCTION(name, alias, counts, kind, cls) {name, alias, Make<cls>},
#include "compiler/functions.def"
};

// Same length, then the same bytes: exact and case-sensitive.
bool SameName(std::string const& name, const char* listed) {
    std::size_t const length = std::strlen(listed);
    return name.size() == length && std::memcmp(name.data(), listed, length) == 0;
}

}  // namespace

Strategy* StrategyFactory::StrategyByName(std::string const& name) {
    for (Entry const& entry : kEntries) {
        if (SameName(name, entry.name) || (*entry.alias != '\0' && SameName(name, entry.alias))) {
            return entry.make();
        }
    }
    return nullptr;
}

std::vector<StrategyFactory::EntryNames> StrategyFactory::Names() {
    std::vector<EntryNames> names;
    names.reserve(std::size(kEntries));
    for (Entry const& entry : kEntries) {
        names.push_back({entry.name, entry.alias});
    }
    return names;
}

bool StrategyFactory::match(std::string const& name, std::vector<std::string> const& names) {
    for (std::string const& listed : names) {
        if (name == listed) {
            return true;
        }
    }
    return false;
}
