/*
 * Pushes each bar's distance from the first valid bar, so beyond that bar the result depends on
 * position and not on the values.
 */
#include "strategy/reference/barscount_strategy.h"

#include "strategy/util/series_walk.h"

DataExt BarsCount(DataExt const& x) {
    std::vector<double> const& in = x.getRawData();
    SeriesWalk walk(in);
    for (std::size_t i = walk.first; i < in.size(); ++i) {
        // With a first valid bar of 2, bars 2, 3 and 4 get 0, 1 and 2.
        walk.out.push_back(static_cast<double>(i - walk.first));
    }
    return walk.Result();
}

DataExt BarsCountStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return BarsCount(args[0]);
}
