#include "strategy/math/ceiling_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double CeilingItem(double x) { return std::ceil(x); }

DataExt Ceiling(DataExt const& x) { return math_rules::MapBars(x, CeilingItem); }

DataExt CeilingStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, Ceiling);
}
