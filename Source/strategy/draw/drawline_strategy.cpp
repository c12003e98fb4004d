/*
 * Pairs start and end signals into line segments, written as one point per bar. A single flag
 * carries the state from bar to bar, so the bars must be walked in ascending order. Exec reads the
 * optional fifth argument, which must be a single number when present.
 */
#include "strategy/draw/drawline_strategy.h"

#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"

DataExt DrawLine(DataExt const& start_condition, DataExt const& start_price, DataExt const& end_condition,
                 DataExt const& end_price, int expand) {
    std::vector<double> const& starts = start_condition.getRawData();
    std::vector<double> const& start_prices = start_price.getRawData();
    std::vector<double> const& ends = end_condition.getRawData();
    std::vector<double> const& end_prices = end_price.getRawData();
    std::size_t const n = StrategyRules::CommonLength(starts, start_prices, ends, end_prices);
    std::vector<DrawPositionEntry> points;
    points.reserve(n);
    // Only the awaited signal counts at a bar: a start is never its own end.
    bool awaiting_end = false;
    for (std::size_t i = 0; i < n; ++i) {
        // Starts at bars 1 and 2 with an end at bar 4 give points at 1 and 4 only; the second
        // start is ignored while an end is awaited.
        if (!awaiting_end && values::IsTrue(starts[i])) {
            points.emplace_back(start_prices[i], 0.0);
            awaiting_end = true;
        } else if (awaiting_end && values::IsTrue(ends[i])) {
            points.emplace_back(end_prices[i], 0.0);
            awaiting_end = false;
        } else {
            // Bars without an endpoint still get an entry, which keeps points aligned with bars.
            points.emplace_back(values::kNoValue, 0.0);
        }
    }
    return DataExt(DrawEntry("DRAWLINE", std::move(points), expand));
}

DataExt DrawLineStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    int expand = 0;
    if (args.size() >= 5) {
        if (!args[4].isSingleNumberType()) return DataExt();
        expand = StrategyRules::ToInt(args[4].getSingleNumber());
    }
    return DrawLine(args[0], args[1], args[2], args[3], expand);
}
