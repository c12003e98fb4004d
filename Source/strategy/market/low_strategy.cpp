#include "strategy/market/low_strategy.h"

#include <utility>

#include "strategy/util/strategy_util.h"

double LowItem(Environment::Row const& row) { return StrategyUtil::Field(row, "l", "low"); }

DataExt Low(Environment::Rows const& rows) {
    std::vector<double> out;
    out.reserve(rows.size());
    for (Environment::Row const& row : rows) {
        out.push_back(LowItem(row));
    }
    return DataExt(std::move(out));
}

DataExt LowStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Low(env.rows);
}
