/*
 * Negates each bar after a number is widened.
 */
#include "strategy/math/reverse_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

// Unary minus also flips the sign of zero, which 0.0 - x would not.
double ReverseItem(double x) { return -x; }

DataExt Reverse(DataExt const& x) { return bar_map::MapBars(x, ReverseItem); }

DataExt ReverseStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, Reverse);
}
