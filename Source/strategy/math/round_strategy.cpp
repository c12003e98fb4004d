/*
 * Rounds each bar with std::round after a number is widened.
 */
#include "strategy/math/round_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

// Not floor(x + 0.5), which would turn -2.5 into -2.
double RoundItem(double x) { return std::round(x); }

DataExt Round(DataExt const& x) { return bar_map::MapBars(x, RoundItem); }

DataExt RoundStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, Round);
}
