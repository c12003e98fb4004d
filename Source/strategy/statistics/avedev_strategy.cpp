/*
 * Averages the absolute deviations from the window mean, leaving the window walk to
 * WindowStatistics and supplying only the final division and the results for empty windows.
 */
#include "strategy/statistics/avedev_strategy.h"

#include <limits>

#include "strategy/statistics/window_statistics.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
using Stats = WindowStatistics;

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

double Value(double deviations, double length) { return deviations / length; }

// Both empty results agree with Value on a zero sum: 0.0 / 0 is NaN, and 0.0 / -1 is -0.0. A
// window of 1, 2, 6 has mean 3 and gives (2 + 1 + 3) / 3 = 2.
constexpr Stats::Dispersion kAveDev = Stats::Dispersion::Of(Stats::Spread::kAbsolute, Value)
                                          .EmptyNext(kNan)
                                          .EmptyBeyond(-0.0);

}  // namespace

DataExt AveDev(DataExt const& x, std::uint64_t n) {
    if (n == 0) {
        // No window at all: no bars.
        return DataExt();
    }
    return Stats::DispersionByCount(x, n, kAveDev);
}

DataExt AveDev(DataExt const& x, DataExt const& n) { return Stats::DispersionBySeries(x, n, kAveDev); }

DataExt AveDevStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, AveDev, AveDev);
}
