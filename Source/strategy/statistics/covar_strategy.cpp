/*
 * Turns the summed co-deviations of two series into a covariance, with WindowStatistics walking
 * the windows.
 */
#include "strategy/statistics/covar_strategy.h"

#include <limits>
#include <vector>

#include "compiler/values.h"
#include "strategy/statistics/window_statistics.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
using Stats = WindowStatistics;

namespace {

// Divides by the length, not length - 1: x = 1, 2, 3 and y = 2, 4, 6 give 4 / 3. Only xy is read
// here.
double Value(Stats::CoDeviations const& sums, std::uint64_t length) {
    return sums.xy / static_cast<double>(length);
}

}  // namespace

DataExt Covar(DataExt const& x, DataExt const& y, std::uint64_t n) {
    // Decided before y is looked at, which is why the result takes x's length.
    if (n < 2) {
        return DataExt(std::vector<double>(x.getRawData().size(), values::kNoValue));
    }
    return Stats::PairByCount(x, y, n, false, Value);
}

DataExt Covar(DataExt const& x, DataExt const& y, DataExt const& n) {
    // The last two arguments are the results for an empty window: NaN when it starts just after
    // the bar, 0.0 when later.
    return Stats::PairBySeries(x, y, n, false, Value, std::numeric_limits<double>::quiet_NaN(), 0.0);
}

DataExt CovarStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Covar, Covar);
}
