/*
 * Returns the window's sum of squared deviations as it stands, so both forms need nothing beyond
 * the shared window walk.
 */
#include "strategy/statistics/devsq_strategy.h"

#include "strategy/statistics/window_statistics.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
using Stats = WindowStatistics;

namespace {

// The length is ignored, so a window of 0 bars needs no guard against division. Values 1, 2, 6
// give 4 + 1 + 9 = 14.
double Value(double deviations, double) { return deviations; }

constexpr Stats::Dispersion kDevSq = Stats::Dispersion::Of(Stats::Spread::kSquared, Value);

}  // namespace

DataExt DevSq(DataExt const& x, std::uint64_t n) {
    return Stats::DispersionByCount(x, n, kDevSq);
}

DataExt DevSq(DataExt const& x, DataExt const& n) { return Stats::DispersionBySeries(x, n, kDevSq); }

DataExt DevSqStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, DevSq, DevSq);
}
