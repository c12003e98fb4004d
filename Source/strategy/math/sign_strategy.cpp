/*
 * Reduces each bar to its sign after a number is widened.
 */
#include "strategy/math/sign_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

// A NaN fails both comparisons and so ends at 0, not NaN.
double SignItem(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

DataExt Sign(DataExt const& x) { return bar_map::MapBars(x, SignItem); }

DataExt SignStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, Sign);
}
