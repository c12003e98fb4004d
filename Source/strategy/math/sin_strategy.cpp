#include "strategy/math/sin_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double SinItem(double x) { return std::sin(x); }

DataExt Sin(DataExt const& x) { return math_rules::MapBars(x, SinItem); }

DataExt SinStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, Sin);
}
