#include "strategy/market/open_strategy.h"

#include <utility>

#include "strategy/util/strategy_util.h"

double OpenItem(Environment::Row const& row) { return StrategyUtil::Field(row, "o", "open"); }

DataExt Open(Environment::Rows const& rows) {
    std::vector<double> out;
    out.reserve(rows.size());
    for (Environment::Row const& row : rows) {
        out.push_back(OpenItem(row));
    }
    return DataExt(std::move(out));
}

DataExt OpenStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Open(env.rows);
}
