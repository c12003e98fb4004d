/*
 * Widens a number over the bars, then maps std::atan; an infinite input gives pi/2 with its sign,
 * not NaN.
 */
#include "strategy/math/atan_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

double ATanItem(double x) { return std::atan(x); }

DataExt ATan(DataExt const& x) { return bar_map::MapBars(x, ATanItem); }

DataExt ATanStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, ATan);
}
