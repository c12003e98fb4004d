/*
 * Widens both arguments, then keeps the larger value of each pair of bars.
 */
#include "strategy/math/max_strategy.h"

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

// A NaN fails the comparison, so b is returned.
double MaxItem(double a, double b) { return a > b ? a : b; }

DataExt Max(DataExt const& a, DataExt const& b) { return bar_map::MapBarPairs(a, b, MaxItem); }

DataExt MaxStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec2(args, env, Max);
}
