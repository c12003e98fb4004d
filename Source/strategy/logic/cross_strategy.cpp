#include "strategy/logic/cross_strategy.h"

#include "compiler/values.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Cross(DataExt const& a, DataExt const& b) {
    std::vector<double> const& up = a.getRawData();
    std::vector<double> const& down = b.getRawData();
    std::size_t const length = R::CommonLength(up, down);
    SeriesWalk walk({&up, &down}, length);
    // The previous bar's values start at 0, so the first valid bar never
    // crosses; after it a marker is an ordinary number.
    double prev_up = 0.0;
    double prev_down = 0.0;
    for (std::size_t i = walk.first; i < length; ++i) {
        if (i == 0) {
            walk.out.push_back(values::kNoValue);
        } else {
            walk.out.push_back(R::Truth(prev_down > prev_up && up[i] > down[i]));
        }
        prev_up = up[i];
        prev_down = down[i];
    }
    return walk.Result();
}

DataExt CrossStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return Cross(args[0], args[1]);
}
