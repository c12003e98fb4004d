// The one way the built-in functions read the bars: how many there are, the
// price fields of single bars and the time of a bar. Bars are never changed.
#ifndef FORMULA_STRATEGY_UTIL_STRATEGY_UTIL_H
#define FORMULA_STRATEGY_UTIL_STRATEGY_UTIL_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "compiler/bar_store.h"
#include "compiler/environment.h"

class StrategyUtil {
public:
    using Row = BarStore::Row;
    using Rows = BarStore::Rows;

    // The number of bars of the run.
    static std::size_t BarCount(Environment const& env);
    // Whether bar `index` has a time: its "t" text was there and not empty.
    // False past the last bar.
    static bool HasTime(Environment const& env, std::size_t index);
    // The time of bar `index` in milliseconds since 1970-01-01 UTC: its "t"
    // text read as a number (0.0 when it held none or was missing; NaN and
    // infinities pass through). 0.0 past the last bar.
    static double TimeMs(Environment const& env, std::size_t index);

    // The number of a text row under `short_key` when its text is not
    // empty, else under `long_key`; absent, empty or non-numeric text reads
    // as 0.0. Never the no-value marker.
    static double Field(Row const& row, std::string const& short_key, std::string const& long_key);

    // The price of bar `index`, or the no-value marker -100000.0 when index
    // is not below the number of bars.
    static double Close(BarStore const& bars, std::uint64_t index);
    static double Open(BarStore const& bars, std::uint64_t index);
    static double High(BarStore const& bars, std::uint64_t index);
    static double Low(BarStore const& bars, std::uint64_t index);
    // The same over text rows, read where they lie.
    static double Close(Rows const& rows, std::uint64_t index);
    static double Open(Rows const& rows, std::uint64_t index);
    static double High(Rows const& rows, std::uint64_t index);
    static double Low(Rows const& rows, std::uint64_t index);
};

#endif
