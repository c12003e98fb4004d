/*
 * Colours a price line bar by bar from a list of condition and colour pairs. The result is as long
 * as the price, whatever the conditions' lengths.
 */
#include "strategy/draw/partline2_strategy.h"

#include <string>

#include "compiler/values.h"

DataExt PartLine2(DataExt const& price, std::vector<DataExt> const& pairs) {
    static std::string const kNoColor;
    std::vector<double> const& prices = price.getRawData();
    std::vector<PartLineEntry> lines;
    lines.reserve(prices.size());
    for (std::size_t i = 0; i < prices.size(); ++i) {
        std::string const* color = &kNoColor;
        // Earlier pairs win. With three elements j takes only the value 0, so the condition at
        // index 2 is skipped.
        for (std::size_t j = 0; j + 1 < pairs.size(); j += 2) {
            std::vector<double> const& condition = pairs[j].getRawData();
            // Past its own end a condition counts as not holding.
            if (i < condition.size() && values::IsTrue(condition[i])) {
                color = &pairs[j + 1].m_string;
                break;
            }
        }
        lines.emplace_back(prices[i], *color);
    }
    return DataExt(DrawEntry("PARTLINE2", std::move(lines)));
}

DataExt PartLine2Strategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    std::vector<DataExt> pairs;
    pairs.reserve(args.size() - 1);
    for (std::size_t k = 1; k < args.size(); ++k) {
        // Even positions are colours, which must be texts.
        if (k % 2 == 0 && !args[k].isStringType()) return DataExt();
        // Dropping the price shifts indices by one, so conditions land on even positions of pairs.
        pairs.push_back(std::move(args[k]));
    }
    return PartLine2(args[0], pairs);
}
