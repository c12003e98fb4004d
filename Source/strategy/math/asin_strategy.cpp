/*
 * Maps std::asin over the bars after a number is widened; an input outside -1 to 1, such as 2,
 * gives NaN.
 */
#include "strategy/math/asin_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

double ASinItem(double x) { return std::asin(x); }

DataExt ASin(DataExt const& x) { return bar_map::MapBars(x, ASinItem); }

DataExt ASinStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return widening_exec::Exec1(args, env, ASin);
}
