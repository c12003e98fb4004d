#include "strategy/math/mod_strategy.h"

#include <climits>

#include "compiler/values.h"
#include "strategy/util/bar_map.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

double ModItem(double x, double y) {
    if (!R::FitsInt(x) || !R::FitsInt(y)) {
        return values::kNoValue;
    }
    int const dividend = R::ToInt(x);
    int const divisor = R::ToInt(y);
    if (divisor == 0 || (dividend == INT_MIN && divisor == -1)) {
        return values::kNoValue;
    }
    return static_cast<double>(dividend % divisor);
}

DataExt Mod(DataExt const& x, double y) { return bar_map::MapBarsWith(x, y, ModItem); }

DataExt Mod(DataExt const& x, DataExt const& y) { return bar_map::MapBarPairs(x, y, ModItem); }

DataExt ModStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    // X is read as a series, so a number X has no bars. A divisor that is not
    // a number is read as a series too (a text or drawing has none).
    DataExt const& x = args[0];
    DataExt const& y = args[1];
    if (y.isSingleNumberType()) {
        return Mod(x, y.getSingleNumber());
    }
    return Mod(x, y);
}
