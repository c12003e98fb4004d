#include "strategy/math/max_strategy.h"

#include "strategy/math/math_rules.h"

double MaxItem(double a, double b) { return a > b ? a : b; }

DataExt Max(DataExt const& a, DataExt const& b) { return math_rules::MapBarPairs(a, b, MaxItem); }

DataExt MaxStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec2(args, env, Max);
}
