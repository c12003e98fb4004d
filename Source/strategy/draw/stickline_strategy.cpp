/*
 * Makes one stick entry per bar from a condition, two prices, a width and an attribute. Exec
 * spreads a constant width or attribute over the bars before StickLine reads all five series in
 * step.
 */
#include "strategy/draw/stickline_strategy.h"

#include "compiler/values.h"
#include "strategy/draw/bar_entries.h"
#include "strategy/util/strategy_rules.h"

DataExt StickLine(DataExt const& condition, DataExt const& price1, DataExt const& price2, DataExt const& width, DataExt const& attribute) {
    std::vector<double> const& cond = condition.getRawData();
    std::vector<double> const& firsts = price1.getRawData();
    std::vector<double> const& seconds = price2.getRawData();
    std::vector<double> const& widths = width.getRawData();
    std::vector<double> const& attrs = attribute.getRawData();
    std::size_t const n = StrategyRules::CommonLength(cond, firsts, seconds, widths, attrs);
    std::vector<StickLineEntry> sticks;
    sticks.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (values::IsTrue(cond[i])) {
            sticks.emplace_back(firsts[i], seconds[i], widths[i], attrs[i]);
        } else {
            // A bar without a stick has the marker for both prices, so its zero width and
            // attribute are only fillers.
            sticks.emplace_back(values::kNoValue, values::kNoValue, 0.0, 0.0);
        }
    }
    return DataExt(DrawEntry("STICKLINE", std::move(sticks)));
}

DataExt StickLineStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    // Must precede StickLine, where the shortest input limits the result and widths and attributes
    // are read by bar.
    StrategyRules::WidenNumberToBars(args[3], env);
    StrategyRules::WidenNumberToBars(args[4], env);
    return StickLine(args[0], args[1], args[2], args[3], args[4]);
}
