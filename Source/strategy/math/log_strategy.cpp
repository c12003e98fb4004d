/*
 * Takes base 10 logarithms bar by bar after widening a number.
 */
#include "strategy/math/log_strategy.h"

#include <cmath>

#include "compiler/values.h"
#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

// Without the test, 0 would give minus infinity and a negative x NaN, not the marker.
double LogItem(double x) { return x <= 0.0 ? values::kNoValue : std::log10(x); }

DataExt Log(DataExt const& x) { return bar_map::MapBars(x, LogItem); }

DataExt LogStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, Log);
}
