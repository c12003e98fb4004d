#include "strategy/math/fracpart_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double FracPartItem(double x) { return x < 0.0 ? x - std::ceil(x) : x - std::floor(x); }

DataExt FracPart(DataExt const& x) { return math_rules::MapBars(x, FracPartItem); }

DataExt FracPartStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, FracPart);
}
