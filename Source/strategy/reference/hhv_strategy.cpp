/*
 * Computes the highest value over a sliding, running or per-bar window through window_extreme;
 * Exec picks among the three by the kind of N.
 */
#include "strategy/reference/hhv_strategy.h"

#include "strategy/reference/extreme_order.h"
#include "strategy/reference/window_extreme.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
namespace we = window_extreme;

DataExt Hhv(DataExt const& x, double n) {
    return DataExt(we::Sliding<Higher>(x.getRawData(), we::DoubleSpan{n}, we::Ties::kEarliest,
                                       we::Shows::kValue));
}

DataExt Hhv(DataExt const& x) { return DataExt(we::Running<Higher>(x.getRawData(), we::Shows::kValue)); }

DataExt Hhv(DataExt const& x, DataExt const& n) {
    return DataExt(we::SeriesValue<Higher>(x.getRawData(), n.getRawData()));
}

DataExt HhvStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    DataExt const& x = args[0];
    // N stays a double instead of becoming a count, so 0.5 still takes the sliding form; only a
    // value equal to 0 selects the running maximum.
    return R::NumberOrSeries(
        args[1], [&](double n) { return n == 0.0 ? Hhv(x) : Hhv(x, n); },
        [&](DataExt const& n) { return Hhv(x, n); });
}
