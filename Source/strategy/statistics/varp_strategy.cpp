/*
 * Population variance expressed as settings for the shared window walks: the file supplies only
 * the divisor rule and the empty-window value, and Exec hands both overloads to ExecCountOrSeries.
 */
#include "strategy/statistics/varp_strategy.h"

#include <vector>

#include "compiler/values.h"
#include "strategy/statistics/window_statistics.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
using Stats = WindowStatistics;

namespace {

// Divides by the full length, not length - 1: bars 1, 2, 3 have deviations 2.0 and give 2 / 3.
double Value(double deviations, double length) { return deviations / length; }

constexpr Stats::Dispersion kVarp = Stats::Dispersion::Of(Stats::Spread::kSquared, Value)
                                        .EmptyNext(values::kNoValue);

}  // namespace

DataExt Varp(DataExt const& x, std::uint64_t n) {
    if (n < 2) {
        // Too few bars to spread: 0.0 everywhere, leading bars included.
        return DataExt(std::vector<double>(x.getRawData().size(), 0.0));
    }
    return Stats::DispersionByCount(x, n, kVarp);
}

DataExt Varp(DataExt const& x, DataExt const& n) { return Stats::DispersionBySeries(x, n, kVarp); }

DataExt VarpStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Varp, Varp);
}
