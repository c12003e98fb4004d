#include "strategy/market/volumn_strategy.h"

#include <string>

#include "strategy/util/strategy_util.h"

double VolumnItem(Environment::Row const& row) {
    static std::string const kShort = "v";
    static std::string const kLong = "vol";
    return StrategyUtil::Field(row, kShort, kLong);
}

DataExt Volumn(BarStore const& bars) { return DataExt(bars.Column(BarStore::kVolume)); }

DataExt VolumnStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Volumn(env.rows);
}
