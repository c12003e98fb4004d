#include "strategy/reference/ema2_strategy.h"

#include "strategy/reference/wma_strategy.h"
#include "strategy/util/strategy_rules.h"

DataExt Ema2(DataExt const& x, std::uint64_t n) { return Wma(x, n); }

DataExt Ema2(DataExt const& x, DataExt const& n) { return Wma(x, n); }

DataExt Ema2Strategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.size() < 2) {
        return DataExt();
    }
    DataExt const& x = args[0];
    return StrategyRules::CountOrSeries(
        args[1], [&](std::uint64_t n) { return Ema2(x, n); }, [&](DataExt const& n) { return Ema2(x, n); });
}
