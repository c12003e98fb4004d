#include "strategy/math/ln_strategy.h"

#include <cmath>

#include "compiler/values.h"
#include "strategy/math/math_rules.h"

double LnItem(double x) { return x <= 0.0 ? values::kNoValue : std::log(x); }

DataExt Ln(DataExt const& x) { return math_rules::MapBars(x, LnItem); }

DataExt LnStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, Ln);
}
