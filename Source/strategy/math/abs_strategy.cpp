#include "strategy/math/abs_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double AbsItem(double x) { return std::fabs(x); }

DataExt Abs(DataExt const& x) { return math_rules::MapBars(x, AbsItem); }

DataExt AbsStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, Abs);
}
