/*
 * Ranks each bar's value from the bottom of its window through rank_extreme with Lower.
 */
#include "strategy/reference/lod_strategy.h"

#include "strategy/reference/extreme_order.h"
#include "strategy/reference/rank_extreme.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

// Only strictly lower bars worsen the rank: for 1, 2, 2 and n = 3 the last bar ranks 2.
DataExt Lod(DataExt const& x, std::uint64_t n) { return DataExt(rank_extreme::ByCount<Lower>(x.getRawData(), n)); }

DataExt Lod(DataExt const& x, DataExt const& n) {
    return DataExt(rank_extreme::BySeries<Lower>(x.getRawData(), n.getRawData()));
}

DataExt LodStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Lod, Lod);
}
