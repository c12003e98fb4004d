// The frame of a worker that reads a series bar by bar under the
// leading-marker rule, written once: the output reserved, the markers before
// the first valid bar already in it, and the bar the worker's own loop starts
// from. Also the two walks several functions share whole: one output per bar
// index, and the true bars among the last n bars.
#ifndef FORMULA_STRATEGY_UTIL_SERIES_WALK_H
#define FORMULA_STRATEGY_UTIL_SERIES_WALK_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "compiler/data_ext.h"
#include "strategy/util/strategy_rules.h"

struct SeriesWalk {
    // Every bar of x.
    explicit SeriesWalk(std::vector<double> const& x) : SeriesWalk(x, x.size()) {}
    // The bars of x below `bars` (the common length of x and the series read
    // beside it).
    SeriesWalk(std::vector<double> const& x, std::size_t bars) : length(bars) {
        out.reserve(bars);
        first = StrategyRules::AppendLeadingNoValue(x, bars, out);
    }
    // The same with the first bar at which every one of `series` holds a value.
    SeriesWalk(std::initializer_list<std::vector<double> const*> series, std::size_t bars) : length(bars) {
        out.reserve(bars);
        first = StrategyRules::AppendLeadingNoValue(series, bars, out);
    }

    DataExt Result() { return DataExt(std::move(out)); }

    // One output per bar below `bars`: value(i).
    template <typename Value>
    static DataExt Map(std::size_t bars, Value&& value) {
        std::vector<double> result;
        result.reserve(bars);
        for (std::size_t i = 0; i < bars; ++i) {
            result.push_back(value(i));
        }
        return DataExt(std::move(result));
    }

    // From the first valid bar of x on, value(true bars among the last n
    // bars) per bar (StrategyRules::TrailingTrueBars).
    template <typename Value>
    static DataExt TrailingTrue(std::vector<double> const& x, std::uint64_t n, Value&& value) {
        SeriesWalk walk(x);
        StrategyRules::TrailingTrueBars window(n);
        for (std::size_t i = walk.first; i < walk.length; ++i) {
            window.Push(i, x[i]);
            walk.out.push_back(value(window.Count()));
        }
        return walk.Result();
    }

    std::size_t length;
    std::vector<double> out;
    std::size_t first = 0;
};

#endif
