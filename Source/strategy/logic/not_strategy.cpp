/*
 * Negates a condition bar by bar from its first valid bar on, once Exec has widened a plain
 * number.
 */
#include "strategy/logic/not_strategy.h"

#include "compiler/values.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Not(DataExt const& x) {
    std::vector<double> const& in = x.getRawData();
    SeriesWalk walk(in);
    for (std::size_t i = walk.first; i < in.size(); ++i) {
        // Negating IsTrue, not comparing with 0, is what gives 1 for negatives and NaN.
        walk.out.push_back(R::Truth(!values::IsTrue(in[i])));
    }
    return walk.Result();
}

DataExt NotStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    DataExt& x = args[0];
    R::WidenNumberToBars(x, env);
    return Not(x);
}
