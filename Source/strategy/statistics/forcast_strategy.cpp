/*
 * Evaluates the least-squares line of each window at the current bar.
 */
#include "strategy/statistics/forcast_strategy.h"

#include "strategy/statistics/window_statistics.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
using Stats = WindowStatistics;

namespace {

// A flat line has no usable slope, so the bar's own value is returned. Values 1, 2, 6 at bars 4,
// 5, 6 have slope 2.5, giving 2.5 * 6 + (3 - 5 * 2.5) = 5.5.
double Value(Stats::Line const& line, double bar, double own) {
    if (line.flat) {
        return own;
    }
    return line.slope * bar + (line.mean_y - line.mean_x * line.slope);
}

}  // namespace

DataExt Forcast(DataExt const& x, std::uint64_t n) { return Stats::LineByCount(x, n, Value); }

DataExt Forcast(DataExt const& x, DataExt const& n) { return Stats::LineBySeries(x, n, Value); }

DataExt ForcastStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Forcast, Forcast);
}
