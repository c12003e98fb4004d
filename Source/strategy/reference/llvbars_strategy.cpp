/*
 * Counts the bars since the lowest value through window_extreme, where the form of N also decides
 * which of equal lows counts.
 */
#include "strategy/reference/llvbars_strategy.h"

#include "strategy/reference/extreme_order.h"
#include "strategy/reference/window_extreme.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
namespace we = window_extreme;

DataExt LlvBars(DataExt const& x, std::uint64_t n) {
    if (n == 0) {
        return DataExt(we::Running<Lower>(x.getRawData(), we::Shows::kBarsSince));
    }
    // With kLatest the newer of equal lows counts: for 5, 3, 3 and n = 3 the last bar gives 0,
    // while n = 0 gives 1.
    return DataExt(
        we::Sliding<Lower>(x.getRawData(), we::CountSpan{n}, we::Ties::kLatest, we::Shows::kBarsSince));
}

DataExt LlvBars(DataExt const& x, DataExt const& n) {
    return DataExt(we::SeriesBarsSince<Lower>(x.getRawData(), n.getRawData()));
}

DataExt LlvBarsStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, LlvBars, LlvBars);
}
