/*
 * Takes square roots bar by bar after widening a number.
 */
#include "strategy/math/sqrt_strategy.h"

#include <cmath>

#include "compiler/values.h"
#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

// The test turns negatives into the marker, where std::sqrt alone would give NaN; -0 stays -0.
double SqrtItem(double x) { return x < 0.0 ? values::kNoValue : std::sqrt(x); }

DataExt Sqrt(DataExt const& x) { return bar_map::MapBars(x, SqrtItem); }

DataExt SqrtStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, Sqrt);
}
