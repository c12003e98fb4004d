#include "strategy/math/intpart_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double IntPartItem(double x) { return x < 0.0 ? std::ceil(x) : std::floor(x); }

DataExt IntPart(DataExt const& x) { return math_rules::MapBars(x, IntPartItem); }

DataExt IntPartStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, IntPart);
}
