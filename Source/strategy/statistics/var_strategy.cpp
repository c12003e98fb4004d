/*
 * Takes the sample variance per window, from squared deviations that WindowStatistics sums.
 */
#include "strategy/statistics/var_strategy.h"

#include <vector>

#include "strategy/statistics/window_statistics.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
using Stats = WindowStatistics;

namespace {

// Values 1, 2, 6 give 14 / 2 = 7.
double Value(double deviations, double length) { return deviations / (length - 1.0); }

// The -0.0 equals what Value gives for no bars: 0.0 / (0 - 1.0). Unlike kStd there is no
// MarkerAtMarkerBar, so the two treat a bar holding the marker differently.
constexpr Stats::Dispersion kVar = Stats::Dispersion::Of(Stats::Spread::kSquared, Value)
                                       .MarkerForOneBar()
                                       .EmptyNext(-0.0);

}  // namespace

DataExt Var(DataExt const& x, std::uint64_t n) {
    // A count of 1 gives 0.0 here, whereas a one-bar window in the series form gives the marker.
    if (n < 2) {
        // Too few bars to spread: 0.0 everywhere, leading bars included.
        return DataExt(std::vector<double>(x.getRawData().size(), 0.0));
    }
    return Stats::DispersionByCount(x, n, kVar);
}

DataExt Var(DataExt const& x, DataExt const& n) { return Stats::DispersionBySeries(x, n, kVar); }

DataExt VarStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Var, Var);
}
