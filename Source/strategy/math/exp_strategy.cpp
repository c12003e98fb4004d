#include "strategy/math/exp_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double ExpItem(double x) { return std::exp(x); }

DataExt Exp(DataExt const& x) { return math_rules::MapBars(x, ExpItem); }

DataExt ExpStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, Exp);
}
