#include "strategy/logic/last_strategy.h"

#include "compiler/values.h"
#include "strategy/util/series_walk.h"

DataExt Last(DataExt const& x) {
    std::vector<double> const& in = x.getRawData();
    SeriesWalk walk(in);
    // A later marker or NaN is simply not true: it ends the run with 0.
    double run = 0.0;
    for (std::size_t i = walk.first; i < in.size(); ++i) {
        run = values::IsTrue(in[i]) ? run + 1.0 : 0.0;
        walk.out.push_back(run);
    }
    return walk.Result();
}

DataExt LastStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return Last(args[0]);
}
