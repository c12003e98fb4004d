/*
 * Exec needs only the environment: Open wraps the column held in env.rows, and the formula
 * arguments go unread.
 */
#include "strategy/market/open_strategy.h"

#include "compiler/bar_store.h"

double OpenItem(Environment::Row const& row) { return BarStore::FieldValue(row, BarStore::kOpen); }

DataExt Open(BarStore const& bars) { return DataExt(bars.Column(BarStore::kOpen)); }

DataExt OpenStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Open(env.rows);
}
