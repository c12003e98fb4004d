#include "strategy/market/high_strategy.h"

#include <string>

#include "strategy/util/strategy_util.h"

double HighItem(Environment::Row const& row) {
    static std::string const kShort = "h";
    static std::string const kLong = "high";
    return StrategyUtil::Field(row, kShort, kLong);
}

DataExt High(BarStore const& bars) { return DataExt(bars.Column(BarStore::kHigh)); }

DataExt HighStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return High(env.rows);
}
