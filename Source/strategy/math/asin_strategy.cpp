#include "strategy/math/asin_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double ASinItem(double x) { return std::asin(x); }

DataExt ASin(DataExt const& x) { return math_rules::MapBars(x, ASinItem); }

DataExt ASinStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, ASin);
}
