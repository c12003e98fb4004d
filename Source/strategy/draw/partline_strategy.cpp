/*
 * Wraps the prices of the bars where the condition holds as a PARTLINE drawing; needs two
 * arguments.
 */
#include "strategy/draw/partline_strategy.h"

#include "strategy/draw/bar_entries.h"

DataExt PartLine(DataExt const& condition, DataExt const& price) {
    return DataExt(DrawEntry("PARTLINE", BarEntries::PricesWhereTrue(condition, price)));
}

DataExt PartLineStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return PartLine(args[0], args[1]);
}
