#include "strategy/math/tan_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double TanItem(double x) { return std::tan(x); }

DataExt Tan(DataExt const& x) { return math_rules::MapBars(x, TanItem); }

DataExt TanStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, Tan);
}
