/*
 * Takes the population standard deviation per window, from squared deviations that
 * WindowStatistics sums.
 */
#include "strategy/statistics/stdp_strategy.h"

#include <cmath>
#include <limits>
#include <vector>

#include "compiler/values.h"
#include "strategy/statistics/window_statistics.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
using Stats = WindowStatistics;

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Divides by the full length, so 1, 2, 6 give sqrt(14 / 3), about 2.16, where Std gives about
// 2.65.
double Value(double deviations, double length) { return std::sqrt(deviations / length); }

constexpr Stats::Dispersion kStdp = Stats::Dispersion::Of(Stats::Spread::kSquared, Value)
                                        .MarkerAtMarkerBar()
                                        .EmptyNext(kNan)
                                        .EmptyBeyond(kNan);

}  // namespace

DataExt Stdp(DataExt const& x, std::uint64_t n) {
    // This cutoff belongs to the count form alone; the series form has no such test.
    if (n < 2) {
        // Too few bars to spread: the marker everywhere.
        return DataExt(std::vector<double>(x.getRawData().size(), values::kNoValue));
    }
    return Stats::DispersionByCount(x, n, kStdp);
}

DataExt Stdp(DataExt const& x, DataExt const& n) { return Stats::DispersionBySeries(x, n, kStdp); }

DataExt StdpStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Stdp, Stdp);
}
