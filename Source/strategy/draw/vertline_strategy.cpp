/*
 * Turns a condition into one 1 or 0 flag per bar and adds a line type for the whole drawing.
 */
#include "strategy/draw/vertline_strategy.h"

#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"

DataExt VertLine(DataExt const& condition, DataExt const& type) {
    std::vector<double> const& cond = condition.getRawData();
    std::vector<DrawPositionEntry> flags;
    flags.reserve(cond.size());
    for (double value : cond) flags.emplace_back(StrategyRules::Truth(values::IsTrue(value)), 0.0);
    // The type is never read bar by bar: a series here gives type 1, not its values.
    int const line_type = type.isSingleNumberType() ? StrategyRules::ToInt(type.getSingleNumber()) : 1;
    return DataExt(DrawEntry("VERTLINE", std::move(flags), line_type));
}

DataExt VertLineStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return VertLine(args[0], args[1]);
}
