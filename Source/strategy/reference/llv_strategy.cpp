/*
 * Finds the lowest value over the last N bars through window_extreme with Lower, for a count or a
 * series N.
 */
#include "strategy/reference/llv_strategy.h"

#include "strategy/reference/extreme_order.h"
#include "strategy/reference/window_extreme.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
namespace we = window_extreme;

DataExt Llv(DataExt const& x, std::uint64_t n) {
    // A number N is already a whole count here, so 0.5 arrives as 0 and gives the running minimum,
    // not a one-bar window.
    if (n == 0) {
        return DataExt(we::Running<Lower>(x.getRawData(), we::Shows::kValue));
    }
    return DataExt(
        we::Sliding<Lower>(x.getRawData(), we::CountSpan{n}, we::Ties::kEarliest, we::Shows::kValue));
}

DataExt Llv(DataExt const& x, DataExt const& n) {
    return DataExt(we::SeriesValue<Lower>(x.getRawData(), n.getRawData()));
}

DataExt LlvStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Llv, Llv);
}
