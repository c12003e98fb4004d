/*
 * Exec passes env.rows to Low, which wraps the stored column and parses no row text itself.
 */
#include "strategy/market/low_strategy.h"

#include "compiler/bar_store.h"

double LowItem(Environment::Row const& row) { return BarStore::FieldValue(row, BarStore::kLow); }

DataExt Low(BarStore const& bars) { return DataExt(bars.Column(BarStore::kLow)); }

DataExt LowStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Low(env.rows);
}
