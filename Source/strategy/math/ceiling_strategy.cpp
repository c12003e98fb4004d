/*
 * Rounds each bar up with std::ceil once a number argument is widened.
 */
#include "strategy/math/ceiling_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

// Toward plus infinity for negatives too: -1.5 gives -1.
double CeilingItem(double x) { return std::ceil(x); }

DataExt Ceiling(DataExt const& x) { return bar_map::MapBars(x, CeilingItem); }

DataExt CeilingStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, Ceiling);
}
