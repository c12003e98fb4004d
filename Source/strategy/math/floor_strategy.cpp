/*
 * Rounds each bar down with std::floor once a number argument is widened.
 */
#include "strategy/math/floor_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

// Toward minus infinity, not zero: -0.5 gives -1.
double FloorItem(double x) { return std::floor(x); }

DataExt Floor(DataExt const& x) { return bar_map::MapBars(x, FloorItem); }

DataExt FloorStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, Floor);
}
