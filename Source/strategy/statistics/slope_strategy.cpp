/*
 * Reports the slope of each window's least-squares line, in units of x per bar.
 */
#include "strategy/statistics/slope_strategy.h"

#include "strategy/statistics/window_statistics.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
using Stats = WindowStatistics;

namespace {

// The bar index and own value go unused but belong to the signature that Forcast's Value shares.
// The flat test comes first, so slope is not read for a line without spread.
double Value(Stats::Line const& line, double, double) { return line.flat ? 1.0 : line.slope; }

}  // namespace

DataExt Slope(DataExt const& x, std::uint64_t n) { return Stats::LineByCount(x, n, Value); }

DataExt Slope(DataExt const& x, DataExt const& n) { return Stats::LineBySeries(x, n, Value); }

DataExt SlopeStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Slope, Slope);
}
