/*
 * Ranks each bar's value from the top of its window through rank_extreme with Higher.
 */
#include "strategy/reference/hod_strategy.h"

#include "strategy/reference/extreme_order.h"
#include "strategy/reference/rank_extreme.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Hod(DataExt const& x, std::uint64_t n) { return DataExt(rank_extreme::ByCount<Higher>(x.getRawData(), n)); }

DataExt Hod(DataExt const& x, DataExt const& n) {
    return DataExt(rank_extreme::BySeries<Higher>(x.getRawData(), n.getRawData()));
}

DataExt HodStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    // Hod is passed twice because each parameter's type selects a different overload, one for
    // counts and one for series.
    return R::ExecCountOrSeries(args, Hod, Hod);
}
