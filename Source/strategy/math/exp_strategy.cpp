/*
 * Widens a number over the bars, then maps std::exp; a far negative input such as -1000 underflows
 * to 0.
 */
#include "strategy/math/exp_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

double ExpItem(double x) { return std::exp(x); }

DataExt Exp(DataExt const& x) { return bar_map::MapBars(x, ExpItem); }

DataExt ExpStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, Exp);
}
