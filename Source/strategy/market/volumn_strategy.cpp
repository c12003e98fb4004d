/*
 * VolumnItem and Volumn both go through BarStore's kVolume, so the row reader and the column share
 * one field.
 */
#include "strategy/market/volumn_strategy.h"

#include "compiler/bar_store.h"

double VolumnItem(Environment::Row const& row) { return BarStore::FieldValue(row, BarStore::kVolume); }

DataExt Volumn(BarStore const& bars) { return DataExt(bars.Column(BarStore::kVolume)); }

DataExt VolumnStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return Volumn(env.rows);
}
