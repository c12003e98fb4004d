/*
 * Counts strict rises by giving step_run::AtLeast its comparison and thresholds; the two forms
 * differ in where a threshold comes from and in how many bars are walked.
 */
#include "strategy/logic/upnday_strategy.h"

#include "strategy/logic/step_run.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace {

// A strict rise; a NaN on either side is none.
bool StrictRise(double previous, double value) { return previous < value; }

}  // namespace

DataExt UpNDay(DataExt const& x, double n) {
    std::vector<double> const& in = x.getRawData();
    return step_run::AtLeast(in, in.size(), StrictRise, [n](std::size_t) { return n; });
}

DataExt UpNDay(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& thresholds = n.getRawData();
    // Stopping at the common length keeps thresholds[i] inside n when n is shorter than x.
    return step_run::AtLeast(in, R::CommonLength(in, thresholds), StrictRise,
                             [&thresholds](std::size_t i) { return thresholds[i]; });
}

DataExt UpNDayStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecNumberOrSeries(args, UpNDay, UpNDay);
}
