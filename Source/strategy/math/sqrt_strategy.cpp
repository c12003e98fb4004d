#include "strategy/math/sqrt_strategy.h"

#include <cmath>

#include "compiler/values.h"
#include "strategy/math/math_rules.h"

double SqrtItem(double x) { return x < 0.0 ? values::kNoValue : std::sqrt(x); }

DataExt Sqrt(DataExt const& x) { return math_rules::MapBars(x, SqrtItem); }

DataExt SqrtStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, Sqrt);
}
