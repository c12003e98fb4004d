/*
 * Makes one slope line entry per bar from five series read in step. Exec first spreads a constant
 * length or direction over the bars, then DrawSL walks up to the shortest input.
 */
#include "strategy/draw/drawsl_strategy.h"

#include "compiler/values.h"
#include "strategy/draw/bar_entries.h"
#include "strategy/util/strategy_rules.h"

DataExt DrawSL(DataExt const& condition, DataExt const& price, DataExt const& slope, DataExt const& length, DataExt const& direction) {
    std::vector<double> const& cond = condition.getRawData();
    std::vector<double> const& prices = price.getRawData();
    std::vector<double> const& slopes = slope.getRawData();
    std::vector<double> const& lengths = length.getRawData();
    std::vector<double> const& directions = direction.getRawData();
    std::size_t const n = StrategyRules::CommonLength(cond, prices, slopes, lengths, directions);
    std::vector<DrawSLEntry> lines;
    lines.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (values::IsTrue(cond[i])) {
            lines.emplace_back(prices[i], slopes[i], StrategyRules::ToInt(lengths[i]),
                               StrategyRules::ToInt(directions[i]));
        } else {
            // The marker as price and slope tells a bar without a line from one whose line really
            // has price or slope 0.
            lines.emplace_back(values::kNoValue, values::kNoValue, 0, 0);
        }
    }
    return DataExt(DrawEntry("DRAWSL", std::move(lines)));
}

DataExt DrawSLStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    // Has to run before DrawSL, which indexes length and direction by bar. Price and slope are
    // passed on as they come.
    StrategyRules::WidenNumberToBars(args[3], env);
    StrategyRules::WidenNumberToBars(args[4], env);
    return DrawSL(args[0], args[1], args[2], args[3], args[4]);
}
