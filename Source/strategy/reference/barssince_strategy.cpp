/*
 * Latches the first true bar in one forward pass and measures the later bars from that fixed
 * index.
 */
#include "strategy/reference/barssince_strategy.h"

#include "compiler/values.h"
#include "strategy/util/series_walk.h"

DataExt BarsSince(DataExt const& x) {
    std::vector<double> const& in = x.getRawData();
    SeriesWalk walk(in);
    bool found = false;
    std::size_t since = 0;  // the first true bar, once found
    for (std::size_t i = walk.first; i < in.size(); ++i) {
        // The test of found keeps later true bars from moving since: 0,1,0,1 gives 0,0,1,2.
        if (!found && values::IsTrue(in[i])) {
            found = true;
            since = i;
        }
        // A 0 stands both for no true bar yet and for the first true bar itself.
        walk.out.push_back(found ? static_cast<double>(i - since) : 0.0);
    }
    return walk.Result();
}

DataExt BarsSinceStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return BarsSince(args[0]);
}
