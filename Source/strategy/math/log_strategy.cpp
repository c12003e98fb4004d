#include "strategy/math/log_strategy.h"

#include <cmath>

#include "compiler/values.h"
#include "strategy/math/math_rules.h"

double LogItem(double x) { return x <= 0.0 ? values::kNoValue : std::log10(x); }

DataExt Log(DataExt const& x) { return math_rules::MapBars(x, LogItem); }

DataExt LogStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    return math_rules::Exec1(args, env, Log);
}
