/*
 * Widens both arguments, then keeps the smaller value at each bar, so a number can cap a whole
 * series.
 */
#include "strategy/math/min_strategy.h"

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

double MinItem(double a, double b) { return a < b ? a : b; }

DataExt Min(DataExt const& a, DataExt const& b) { return bar_map::MapBarPairs(a, b, MinItem); }

DataExt MinStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec2(args, env, Min);
}
