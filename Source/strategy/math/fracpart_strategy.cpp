/*
 * Splits the fraction off each bar after a number is widened.
 */
#include "strategy/math/fracpart_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

// Below zero ceil keeps the sign; floor would turn -2.5 into 0.5.
double FracPartItem(double x) { return x < 0.0 ? x - std::ceil(x) : x - std::floor(x); }

DataExt FracPart(DataExt const& x) { return bar_map::MapBars(x, FracPartItem); }

DataExt FracPartStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, FracPart);
}
