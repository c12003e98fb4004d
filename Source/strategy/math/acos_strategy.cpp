#include "strategy/math/acos_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double ACosItem(double x) { return std::acos(x); }

DataExt ACos(DataExt const& x) { return math_rules::MapBars(x, ACosItem); }

DataExt ACosStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, ACos);
}
