#include "strategy/market/open_strategy.h"

#include <string>

#include "strategy/util/strategy_util.h"

double OpenItem(Environment::Row const& row) {
    static std::string const kShort = "o";
    static std::string const kLong = "open";
    return StrategyUtil::Field(row, kShort, kLong);
}

DataExt Open(BarStore const& bars) { return DataExt(bars.Column(BarStore::kOpen)); }

DataExt OpenStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Open(env.rows);
}
