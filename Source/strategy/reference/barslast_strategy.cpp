#include "strategy/reference/barslast_strategy.h"

#include "compiler/values.h"
#include "strategy/util/series_walk.h"

DataExt BarsLast(DataExt const& x) {
    std::vector<double> const& in = x.getRawData();
    SeriesWalk walk(in);
    // The counter is only reset at bar 0 or a true bar: after leading
    // markers it starts from 0 and the first valid bar already counts 1.
    double count = 0.0;
    for (std::size_t i = walk.first; i < in.size(); ++i) {
        count = (i == 0 || values::IsNotAtMostZero(in[i])) ? 0.0 : count + 1.0;
        walk.out.push_back(count);
    }
    return walk.Result();
}

DataExt BarsLastStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return BarsLast(args[0]);
}
