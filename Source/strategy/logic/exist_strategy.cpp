#include "strategy/logic/exist_strategy.h"

#include "compiler/values.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Exist(DataExt const& x, std::uint64_t n) {
    return SeriesWalk::TrailingTrue(x.getRawData(), n, [](std::uint64_t count) { return R::Truth(count != 0); });
}

DataExt Exist(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& lengths = n.getRawData();
    SeriesWalk walk(in, R::CommonLength(in, lengths));
    // Bar i's window holds a true bar exactly when the latest true bar so
    // far lies at or after its first bar.
    std::size_t after_true = 0;  // one past the latest true bar, 0 before any
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        if (values::IsTrue(in[i])) {
            after_true = i + 1;
        }
        R::Window const window = R::SeriesWindow(i, walk.first, lengths[i]);
        walk.out.push_back(R::Truth(!window.Empty() && after_true > window.begin));
    }
    return walk.Result();
}

DataExt ExistStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Exist, Exist);
}
