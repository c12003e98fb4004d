/*
 * Both forms hand the strict-fall test and a threshold per bar to step_run::AtLeast, which keeps
 * the run count; Exec leaves the choice of form to ExecNumberOrSeries.
 */
#include "strategy/logic/downnday_strategy.h"

#include "strategy/logic/step_run.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace {

// A strict fall; a NaN on either side is none.
bool StrictFall(double previous, double value) { return previous > value; }

}  // namespace

DataExt DownNDay(DataExt const& x, double n) {
    std::vector<double> const& in = x.getRawData();
    // With n = 2 the values 5, 4, 3, 3 make runs of 0, 1, 2, 0 and give 0, 0, 1, 0.
    return step_run::AtLeast(in, in.size(), StrictFall, [n](std::size_t) { return n; });
}

DataExt DownNDay(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& thresholds = n.getRawData();
    return step_run::AtLeast(in, R::CommonLength(in, thresholds), StrictFall,
                             [&thresholds](std::size_t i) { return thresholds[i]; });
}

DataExt DownNDayStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecNumberOrSeries(args, DownNDay, DownNDay);
}
