#include "strategy/math/rand_strategy.h"

#include <cstdlib>

#include "compiler/values.h"
#include "strategy/util/bar_map.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

double RandItem(int r, double n) {
    if (!R::FitsInt(n)) {
        return values::kNoValue;
    }
    int const bound = R::ToInt(n);
    if (bound == 0) {
        return values::kNoValue;
    }
    // r is never negative, so the remainder lies in 0 .. |bound| - 1 (and
    // INT_MIN as the bound leaves r as it is).
    return static_cast<double>(r % bound) + 1.0;
}

DataExt Rand(DataExt const& n, Environment const& env) {
    int const r = std::rand();
    return DataExt(R::WidenToBars(RandItem(r, n.getSingleNumber()), env));
}

DataExt Rand(DataExt const& n) {
    // The marker test comes first, so a marker bar consumes no draw.
    return bar_map::MapBars(n, [](double bound) { return RandItem(std::rand(), bound); });
}

DataExt RandStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    if (args[0].isSingleNumberType()) {
        return Rand(args[0], env);
    }
    return Rand(args[0]);
}
