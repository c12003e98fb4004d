/*
 * Turns three single numbers into one text value; an argument of another kind gives a default
 * DataExt instead.
 */
#include "strategy/draw/colorrgb_strategy.h"

#include <string>

#include "strategy/util/strategy_rules.h"

DataExt ColorRGB(DataExt const& red, DataExt const& green, DataExt const& blue) {
    std::string text = "COLORRGB(";
    // ToInt comes before to_string, which would write a double with six decimals: 12.7 gives "12",
    // not "12.700000".
    text += std::to_string(StrategyRules::ToInt(red.getSingleNumber()));
    text += ',';
    text += std::to_string(StrategyRules::ToInt(green.getSingleNumber()));
    text += ',';
    text += std::to_string(StrategyRules::ToInt(blue.getSingleNumber()));
    text += ')';
    return DataExt(std::move(text));
}

DataExt ColorrgbStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    for (std::size_t k = 0; k < 3; ++k) {
        if (!args[k].isSingleNumberType()) return DataExt();
    }
    return ColorRGB(args[0], args[1], args[2]);
}
