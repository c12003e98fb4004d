// Single bars of the run, for the functions that walk them one at a time:
// how many there are, the price fields of one bar and the time of a bar. The
// market functions take whole columns from BarStore instead. Bars are never
// changed.
#ifndef FORMULA_STRATEGY_UTIL_STRATEGY_UTIL_H
#define FORMULA_STRATEGY_UTIL_STRATEGY_UTIL_H

#include <cstddef>
#include <cstdint>

#include "compiler/bar_store.h"
#include "compiler/environment.h"

class StrategyUtil {
public:
    // The number of bars of the run.
    static std::size_t BarCount(Environment const& env);
    // Whether bar `index` has a time: its "t" text was there and not empty.
    // False past the last bar.
    static bool HasTime(Environment const& env, std::size_t index);
    // The time of bar `index` in milliseconds since 1970-01-01 UTC: its "t"
    // text read as a number (0.0 when it held none or was missing; NaN and
    // infinities pass through). 0.0 past the last bar.
    static double TimeMs(Environment const& env, std::size_t index);

    // The price of bar `index`, or the no-value marker -100000.0 when index
    // is not below the number of bars.
    static double Close(BarStore const& bars, std::uint64_t index);
    static double Open(BarStore const& bars, std::uint64_t index);
    static double High(BarStore const& bars, std::uint64_t index);
    static double Low(BarStore const& bars, std::uint64_t index);
};

#endif
