// The one way the built-in functions read the bars: how many there are, the
// price fields of single bars (the short key "c" unless its text is empty,
// else the long key "close") and the time of a bar. Bars are never changed.
#ifndef FORMULA_STRATEGY_UTIL_STRATEGY_UTIL_H
#define FORMULA_STRATEGY_UTIL_STRATEGY_UTIL_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "compiler/environment.h"

class StrategyUtil {
public:
    using Row = std::map<std::string, std::string>;
    using Rows = std::vector<Row>;

    // The number of bars of the run.
    static std::size_t BarCount(Environment const& env);
    // Whether bar `index` has a time: its "t" text is there and not empty.
    // False past the last bar.
    static bool HasTime(Environment const& env, std::size_t index);
    // The time of bar `index` in milliseconds since 1970-01-01 UTC: its "t"
    // text read as a number (0.0 when it holds none or is missing; NaN and
    // infinities pass through). 0.0 past the last bar.
    static double TimeMs(Environment const& env, std::size_t index);

    // The number under `short_key` when its text is not empty, else under
    // `long_key`; absent, empty or non-numeric text reads as 0.0. Never the
    // no-value marker.
    static double Field(Row const& row, std::string const& short_key, std::string const& long_key);
    // One element per row: `item` of every row, oldest first.
    static std::vector<double> Column(Rows const& rows, double (*item)(Row const&));

    // The price of bar `index`, or the no-value marker -100000.0 when index
    // is not below the number of rows.
    static double Close(Rows const& rows, std::uint64_t index);
    static double Open(Rows const& rows, std::uint64_t index);
    static double High(Rows const& rows, std::uint64_t index);
    static double Low(Rows const& rows, std::uint64_t index);
};

#endif
