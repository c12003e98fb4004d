#include "strategy/logic/valuewhen_strategy.h"

#include "compiler/values.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt ValueWhen(DataExt const& c, DataExt const& x) {
    std::vector<double> const& condition = c.getRawData();
    std::vector<double> const& in = x.getRawData();
    std::size_t const length = R::CommonLength(condition, in);
    SeriesWalk walk(condition, length);
    for (std::size_t i = walk.first; i < length; ++i) {
        // A false bar keeps the value before it; the first valid bar has none
        // before it and takes x.
        bool const take = values::IsTrue(condition[i]) || walk.out.empty();
        walk.out.push_back(take ? in[i] : walk.out.back());
    }
    return walk.Result();
}

DataExt ValueWhenStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return ValueWhen(args[0], args[1]);
}
