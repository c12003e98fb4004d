#include "strategy/market/close_strategy.h"

#include <string>

#include "strategy/util/strategy_util.h"

double CloseItem(Environment::Row const& row) {
    static std::string const kShort = "c";
    static std::string const kLong = "close";
    return StrategyUtil::Field(row, kShort, kLong);
}

DataExt Close(BarStore const& bars) { return DataExt(bars.Column(BarStore::kClose)); }

DataExt CloseStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Close(env.rows);
}
