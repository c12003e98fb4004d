#include "strategy/market/high_strategy.h"

#include <utility>

#include "strategy/util/strategy_util.h"

double HighItem(Environment::Row const& row) { return StrategyUtil::Field(row, "h", "high"); }

DataExt High(Environment::Rows const& rows) {
    std::vector<double> out;
    out.reserve(rows.size());
    for (Environment::Row const& row : rows) {
        out.push_back(HighItem(row));
    }
    return DataExt(std::move(out));
}

DataExt HighStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return High(env.rows);
}
