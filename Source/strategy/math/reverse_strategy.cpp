#include "strategy/math/reverse_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double ReverseItem(double x) { return -x; }

DataExt Reverse(DataExt const& x) { return math_rules::MapBars(x, ReverseItem); }

DataExt ReverseStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, Reverse);
}
