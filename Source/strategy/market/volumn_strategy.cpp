#include "strategy/market/volumn_strategy.h"

#include <utility>

#include "strategy/util/strategy_util.h"

double VolumnItem(Environment::Row const& row) { return StrategyUtil::Field(row, "v", "vol"); }

DataExt Volumn(Environment::Rows const& rows) {
    std::vector<double> out;
    out.reserve(rows.size());
    for (Environment::Row const& row : rows) {
        out.push_back(VolumnItem(row));
    }
    return DataExt(std::move(out));
}

DataExt VolumnStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Volumn(env.rows);
}
