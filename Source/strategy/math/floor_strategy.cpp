#include "strategy/math/floor_strategy.h"

#include <cmath>

#include "strategy/math/math_rules.h"

double FloorItem(double x) { return std::floor(x); }

DataExt Floor(DataExt const& x) { return math_rules::MapBars(x, FloorItem); }

DataExt FloorStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, Floor);
}
