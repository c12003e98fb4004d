/*
 * Maps std::tan over the bars after a number is widened; an infinite input gives NaN, not the
 * marker.
 */
#include "strategy/math/tan_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

double TanItem(double x) { return std::tan(x); }

DataExt Tan(DataExt const& x) { return bar_map::MapBars(x, TanItem); }

DataExt TanStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, Tan);
}
