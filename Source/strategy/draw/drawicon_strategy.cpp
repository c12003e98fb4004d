/*
 * Wraps the points of the bars where the condition holds as a drawing that carries the icon number
 * as its type; the offset is optional.
 */
#include "strategy/draw/drawicon_strategy.h"

#include "strategy/draw/bar_entries.h"
#include "strategy/util/strategy_rules.h"

DataExt DrawIcon(DataExt const& condition, DataExt const& price, DataExt const& icon, DataExt const& offset) {
    return DataExt(DrawEntry("DRAWICON", BarEntries::PointsWhereTrue(condition, price, offset),
                             StrategyRules::ToInt(icon.getSingleNumber())));
}

DataExt DrawIconStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    // Tested here because DrawIcon reads the number field without looking at the kind.
    if (!args[2].isSingleNumberType()) return DataExt();
    DataExt no_offset;  // an absent offset reads as 0 at every bar
    return DrawIcon(args[0], args[1], args[2], args.size() >= 4 ? args[3] : no_offset);
}
