/*
 * Cuts each bar to its whole part after a number is widened.
 */
#include "strategy/math/intpart_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

// Below zero ceil moves toward zero: -2.5 gives -2, where floor gives -3.
double IntPartItem(double x) { return x < 0.0 ? std::ceil(x) : std::floor(x); }

DataExt IntPart(DataExt const& x) { return bar_map::MapBars(x, IntPartItem); }

DataExt IntPartStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, IntPart);
}
