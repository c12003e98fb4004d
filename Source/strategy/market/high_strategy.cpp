/*
 * HighItem and High name the same BarStore field, one for a single row, the other for the whole
 * column.
 */
#include "strategy/market/high_strategy.h"

#include "compiler/bar_store.h"

double HighItem(Environment::Row const& row) { return BarStore::FieldValue(row, BarStore::kHigh); }

DataExt High(BarStore const& bars) { return DataExt(bars.Column(BarStore::kHigh)); }

DataExt HighStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return High(env.rows);
}
