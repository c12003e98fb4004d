// Turns a built-in function's name into a new object of the class that
// computes it. The caller owns the object and deletes it after one Exec.
#ifndef FORMULA_STRATEGY_UTIL_STRATEGY_FACTORY_H
#define FORMULA_STRATEGY_UTIL_STRATEGY_FACTORY_H

#include <string>
#include <vector>

#include "strategy/strategy.h"

class StrategyFactory {
public:
    // A new object for `name` (exact, case-sensitive), or null when no
    // function has that name.
    static Strategy* StrategyByName(std::string const& name);

    // The names of every entry in the factory's order; `alias` is empty for
    // an entry of one name.
    struct EntryNames {
        std::string name;
        std::string alias;
    };
    static std::vector<EntryNames> Names();
    // True when `name` equals one of `names`; false for an empty list.
    static bool match(std::string const& name, std::vector<std::string> const& names);
};

#endif
