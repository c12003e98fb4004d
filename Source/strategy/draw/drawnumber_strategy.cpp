/*
 * Formats a number as a label on each bar where the condition holds, with one shared count of
 * decimals. Exec accepts that count only as a single number, while the other three inputs are read
 * as series.
 */
#include "strategy/draw/drawnumber_strategy.h"

#include <algorithm>
#include <string>

#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"
#include "util/util.h"

// A request for 25 decimals is written with 20, and one for -3 with 0.
DataExt DrawNumber(DataExt const& condition, DataExt const& price, DataExt const& number, int decimals) {
    // An unbounded count would make the formatter build a text of gigabytes.
    decimals = std::clamp(decimals, 0, kDrawNumberMaxDecimals);
    std::vector<double> const& cond = condition.getRawData();
    std::vector<double> const& prices = price.getRawData();
    std::vector<double> const& numbers = number.getRawData();
    std::size_t const n = StrategyRules::CommonLength(cond, prices, numbers);
    std::vector<DrawNumberEntry> labels;
    labels.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (values::IsTrue(cond[i])) {
            labels.emplace_back(prices[i], Util::DoubleToString(numbers[i], decimals));
        } else {
            // The entry is kept although it has no text, so that label i stays with bar i.
            labels.emplace_back(prices[i], std::string());
        }
    }
    return DataExt(DrawEntry("DRAWNUMBER", std::move(labels)));
}

DataExt DrawNumberStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (!args[3].isSingleNumberType()) return DataExt();
    return DrawNumber(args[0], args[1], args[2], StrategyRules::ToInt(args[3].getSingleNumber()));
}
