/*
 * Exec1 takes the arguments and environment and is handed Abs, which maps fabs over the series
 * through MapBars.
 */
#include "strategy/math/abs_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

double AbsItem(double x) { return std::fabs(x); }

DataExt Abs(DataExt const& x) { return bar_map::MapBars(x, AbsItem); }

DataExt AbsStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, Abs);
}
