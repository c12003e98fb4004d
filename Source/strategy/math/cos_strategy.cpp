#include "strategy/math/cos_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double CosItem(double x) { return std::cos(x); }

DataExt Cos(DataExt const& x) { return math_rules::MapBars(x, CosItem); }

DataExt CosStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, Cos);
}
