/*
 * Takes the sample standard deviation per window, from squared deviations that WindowStatistics
 * sums.
 */
#include "strategy/statistics/std_strategy.h"

#include <cmath>
#include <vector>

#include "compiler/values.h"
#include "strategy/statistics/window_statistics.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
using Stats = WindowStatistics;

namespace {

// Dividing by length - 1 makes 1, 2, 6 give sqrt(14 / 2), about 2.65.
double Value(double deviations, double length) { return std::sqrt(deviations / (length - 1.0)); }

// One bar would give 0.0 / 0.0 in Value, hence MarkerForOneBar. No empty-window result is set
// here, so the defaults of Dispersion apply.
constexpr Stats::Dispersion kStd = Stats::Dispersion::Of(Stats::Spread::kSquared, Value)
                                       .MarkerAtMarkerBar()
                                       .MarkerForOneBar();

}  // namespace

DataExt Std(DataExt const& x, std::uint64_t n) {
    // The result keeps x's length, so it still lines up with x bar by bar.
    if (n < 2) {
        // Too few bars to spread: the marker everywhere.
        return DataExt(std::vector<double>(x.getRawData().size(), values::kNoValue));
    }
    return Stats::DispersionByCount(x, n, kStd);
}

DataExt Std(DataExt const& x, DataExt const& n) { return Stats::DispersionBySeries(x, n, kStd); }

DataExt StdStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Std, Std);
}
