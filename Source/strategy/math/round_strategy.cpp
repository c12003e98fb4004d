#include "strategy/math/round_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double RoundItem(double x) { return std::round(x); }

DataExt Round(DataExt const& x) { return math_rules::MapBars(x, RoundItem); }

DataExt RoundStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, Round);
}
