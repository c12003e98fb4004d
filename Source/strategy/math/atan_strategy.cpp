#include "strategy/math/atan_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double ATanItem(double x) { return std::atan(x); }

DataExt ATan(DataExt const& x) { return math_rules::MapBars(x, ATanItem); }

DataExt ATanStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, ATan);
}
