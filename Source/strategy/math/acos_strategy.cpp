/*
 * Widens a number argument over the bars, then maps std::acos over them; results run from 0 to pi.
 */
#include "strategy/math/acos_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

double ACosItem(double x) { return std::acos(x); }

DataExt ACos(DataExt const& x) { return bar_map::MapBars(x, ACosItem); }

DataExt ACosStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, ACos);
}
