/*
 * Exec ignores its arguments and wraps the close column of env.rows, so the result depends on the
 * bars alone.
 */
#include "strategy/market/close_strategy.h"

#include "compiler/bar_store.h"

double CloseItem(Environment::Row const& row) { return BarStore::FieldValue(row, BarStore::kClose); }

DataExt Close(BarStore const& bars) { return DataExt(bars.Column(BarStore::kClose)); }

DataExt CloseStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Close(env.rows);
}
