/*
 * Takes natural logarithms bar by bar after widening a number.
 */
#include "strategy/math/ln_strategy.h"

#include <cmath>

#include "compiler/values.h"
#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

// The test runs before std::log, which would give minus infinity at 0 and NaN below.
double LnItem(double x) { return x <= 0.0 ? values::kNoValue : std::log(x); }

DataExt Ln(DataExt const& x) { return bar_map::MapBars(x, LnItem); }

DataExt LnStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, Ln);
}
