/*
 * Correlates two series per window from their co-deviation sums; the count form lets a window
 * without spread become NaN, while the series form turns it into the marker.
 */
#include "strategy/statistics/relate_strategy.h"

#include <cmath>

#include "compiler/values.h"
#include "strategy/statistics/window_statistics.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
using Stats = WindowStatistics;

DataExt Relate(DataExt const& x, DataExt const& y, std::uint64_t n) {
    // Also keeps the unsigned length - 1 below from reaching 0 or wrapping. The result is empty,
    // not a run of markers as in Covar.
    if (n < 2) {
        return DataExt();
    }
    // No test of the denominator here: no spread gives 0/0.
    return Stats::PairByCount(x, y, n, true, [](Stats::CoDeviations const& sums, std::uint64_t length) {
        double const d = static_cast<double>(length - 1);
        return (sums.xy / d) / (std::sqrt(sums.yy / d) * std::sqrt(sums.xx / d));
    });
}

DataExt Relate(DataExt const& x, DataExt const& y, DataExt const& n) {
    auto const value = [](Stats::CoDeviations const& sums, std::uint64_t length) {
        // Must come before the denominator test: with d = 0 the divisions give NaN, and NaN == 0.0
        // is false, so that test would let it through.
        if (length == 1) {
            return values::kNoValue;
        }
        double const d = static_cast<double>(length - 1);
        double const denominator = std::sqrt(sums.yy / d) * std::sqrt(sums.xx / d);
        if (denominator == 0.0) {
            return values::kNoValue;
        }
        // For x = 1, 2, 3 and y = 2, 4, 6 this is (4 / 2) / (sqrt(8 / 2) * sqrt(2 / 2)) = 1.
        return (sums.xy / d) / denominator;
    };
    return Stats::PairBySeries(x, y, n, true, value, values::kNoValue, values::kNoValue);
}

DataExt RelateStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Relate, Relate);
}
