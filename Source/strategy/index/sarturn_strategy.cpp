#include "strategy/index/sarturn_strategy.h"

#include "strategy/index/sar_strategy.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt SarTurn(BarStore const& rows, std::uint64_t n, std::uint64_t step, std::uint64_t max) {
    return DataExt(RunSar(rows, n, step, max, SarOutput::kTurn));
}

DataExt SarTurnStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    // No kind test: a series, text or drawing gives its number field.
    return SarTurn(env.rows, R::ToCount(args[0].getSingleNumber()), R::ToCount(args[1].getSingleNumber()),
                   R::ToCount(args[2].getSingleNumber()));
}
