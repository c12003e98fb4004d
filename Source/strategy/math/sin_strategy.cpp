/*
 * Widens a number over the bars, then maps std::sin over them; an infinite input gives NaN, not
 * the marker.
 */
#include "strategy/math/sin_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

double SinItem(double x) { return std::sin(x); }

DataExt Sin(DataExt const& x) { return bar_map::MapBars(x, SinItem); }

DataExt SinStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, Sin);
}
