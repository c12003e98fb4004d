#include "strategy/market/close_strategy.h"

#include <utility>

#include "strategy/util/strategy_util.h"

double CloseItem(Environment::Row const& row) { return StrategyUtil::Field(row, "c", "close"); }

DataExt Close(Environment::Rows const& rows) {
    std::vector<double> out;
    out.reserve(rows.size());
    for (Environment::Row const& row : rows) {
        out.push_back(CloseItem(row));
    }
    return DataExt(std::move(out));
}

DataExt CloseStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Close(env.rows);
}
