#include "strategy/reference/ema2_strategy.h"

#include "strategy/reference/wma_strategy.h"
#include "strategy/util/strategy_rules.h"

DataExt Ema2(DataExt const& x, std::uint64_t n) { return Wma(x, n); }

DataExt Ema2(DataExt const& x, DataExt const& n) { return Wma(x, n); }

DataExt Ema2Strategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.size() < 2) {
        return DataExt();
    }
    if (args[1].isListType()) {
        return Ema2(args[0], args[1]);
    }
    if (args[1].isSingleNumberType()) {
        return Ema2(args[0], StrategyRules::ToCount(args[1].getSingleNumber()));
    }
    return DataExt();
}
