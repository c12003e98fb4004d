/*
 * Uses the same price selection as PARTLINE under the name POLYLINE, which tells the two drawings
 * apart.
 */
#include "strategy/draw/polyline_strategy.h"

#include "strategy/draw/bar_entries.h"

DataExt PolyLine(DataExt const& condition, DataExt const& price) {
    return DataExt(DrawEntry("POLYLINE", BarEntries::PricesWhereTrue(condition, price)));
}

DataExt PolyLineStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return PolyLine(args[0], args[1]);
}
