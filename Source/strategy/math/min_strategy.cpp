#include "strategy/math/min_strategy.h"

#include "strategy/math/math_rules.h"

double MinItem(double a, double b) { return a < b ? a : b; }

DataExt Min(DataExt const& a, DataExt const& b) { return math_rules::MapBarPairs(a, b, MinItem); }

DataExt MinStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec2(args, env, Min);
}
