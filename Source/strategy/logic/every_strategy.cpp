#include "strategy/logic/every_strategy.h"

#include <algorithm>

#include "compiler/values.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Every(DataExt const& x, std::uint64_t n) {
    return SeriesWalk::TrailingTrue(x.getRawData(), n, [n](std::uint64_t count) { return R::Truth(count == n); });
}

DataExt Every(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& lengths = n.getRawData();
    SeriesWalk walk(in, R::CommonLength(in, lengths));
    // run: true bars in a row ending at bar i, counted from the first valid
    // bar. The run inside bar i's window is that run cut to the window.
    std::size_t run = 0;
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        run = values::IsTrue(in[i]) ? run + 1 : 0;
        std::size_t const span = R::SeriesWindow(i, walk.first, lengths[i]).Length();
        walk.out.push_back(R::Truth(static_cast<double>(std::min(run, span)) == lengths[i]));
    }
    return walk.Result();
}

DataExt EveryStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Every, Every);
}
