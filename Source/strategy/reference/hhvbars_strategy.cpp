/*
 * Counts the bars since the highest value through window_extreme, with separate paths for a zero
 * count, other counts and a series N.
 */
#include "strategy/reference/hhvbars_strategy.h"

#include "strategy/reference/extreme_order.h"
#include "strategy/reference/window_extreme.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
namespace we = window_extreme;

DataExt HhvBars(DataExt const& x, std::uint64_t n) {
    if (n == 0) {
        return DataExt(we::Running<Higher>(x.getRawData(), we::Shows::kBarsSince));
    }
    // With kEarliest the older of equal highs counts: for 5, 7, 7 and n = 3 the last bar gives 1,
    // not 0.
    return DataExt(we::Sliding<Higher>(x.getRawData(), we::CountSpan{n}, we::Ties::kEarliest,
                                       we::Shows::kBarsSince));
}

DataExt HhvBars(DataExt const& x, DataExt const& n) {
    return DataExt(we::SeriesBarsSince<Higher>(x.getRawData(), n.getRawData()));
}

DataExt HhvBarsStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, HhvBars, HhvBars);
}
