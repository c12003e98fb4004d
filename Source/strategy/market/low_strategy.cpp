#include "strategy/market/low_strategy.h"

#include <string>

#include "strategy/util/strategy_util.h"

double LowItem(Environment::Row const& row) {
    static std::string const kShort = "l";
    static std::string const kLong = "low";
    return StrategyUtil::Field(row, kShort, kLong);
}

DataExt Low(BarStore const& bars) { return DataExt(bars.Column(BarStore::kLow)); }

DataExt LowStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Low(env.rows);
}
