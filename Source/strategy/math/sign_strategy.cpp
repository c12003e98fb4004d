#include "strategy/math/sign_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double SignItem(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

DataExt Sign(DataExt const& x) { return math_rules::MapBars(x, SignItem); }

DataExt SignStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, Sign);
}
