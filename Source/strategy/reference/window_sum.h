// The window sums SUM and MA share; MA only divides what SUM adds up.
#ifndef FORMULA_STRATEGY_REFERENCE_WINDOW_SUM_H
#define FORMULA_STRATEGY_REFERENCE_WINDOW_SUM_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compiler/data_ext.h"
#include "compiler/values.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

namespace window_sum {

// Count form, n > 0: as long as in. The marker until n bars from the first
// valid bar are in, then value(sum of the last n bars, markers adding
// nothing). Add the new bar, then drop the one that left: the order the
// results depend on (a NaN once added stays in the sum).
template <typename Value>
DataExt ByCount(std::vector<double> const& in, std::uint64_t n, Value&& value) {
    using R = StrategyRules;
    SeriesWalk walk(in);
    double sum = 0.0;
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        if (!values::IsNoValue(in[i])) {
            sum += in[i];
        }
        if (!R::CountWindowFull(i, walk.first, n)) {
            walk.out.push_back(values::kNoValue);
            continue;
        }
        if (i - walk.first >= n) {
            double const leaving = in[i - static_cast<std::size_t>(n)];
            if (!values::IsNoValue(leaving)) {
                sum -= leaving;
            }
        }
        walk.out.push_back(value(sum));
    }
    return walk.Result();
}

// Series form: as long as the shorter of in and periods; from the first valid
// bar on, value(sum, window) for the window periods[i] gives bar i (an empty
// window sums to 0).
template <typename Value>
DataExt BySeries(std::vector<double> const& in, std::vector<double> const& periods, Value&& value) {
    using R = StrategyRules;
    SeriesWalk walk(in, R::CommonLength(in, periods));
    R::WindowSumCache sums(in);
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        R::Window const window = R::SeriesWindow(i, walk.first, periods[i]);
        walk.out.push_back(value(sums.Sum(window), window));
    }
    return walk.Result();
}

}  // namespace window_sum

#endif
