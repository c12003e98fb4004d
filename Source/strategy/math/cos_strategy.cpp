/*
 * Maps std::cos over the bars once a number is widened; an infinite input gives NaN, not the
 * marker.
 */
#include "strategy/math/cos_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

double CosItem(double x) { return std::cos(x); }

DataExt Cos(DataExt const& x) { return bar_map::MapBars(x, CosItem); }

DataExt CosStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, Cos);
}
