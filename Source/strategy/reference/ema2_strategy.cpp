/*
 * Forwards both the count form and the series form to Wma, so a change to Wma's results changes
 * these as well.
 */
#include "strategy/reference/ema2_strategy.h"

#include "strategy/reference/wma_strategy.h"
#include "strategy/util/strategy_rules.h"

DataExt Ema2(DataExt const& x, std::uint64_t n) { return Wma(x, n); }

DataExt Ema2(DataExt const& x, DataExt const& n) { return Wma(x, n); }

DataExt Ema2Strategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return StrategyRules::ExecCountOrSeries(args, Ema2, Ema2);
}
