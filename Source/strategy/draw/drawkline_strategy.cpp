/*
 * Wraps four prices as a DRAWKLINE drawing, with the candles built by BarEntries; needs four
 * arguments, the high before the open.
 */
#include "strategy/draw/drawkline_strategy.h"

#include "strategy/draw/bar_entries.h"

DataExt DrawKLine(DataExt const& high, DataExt const& open, DataExt const& low, DataExt const& close) {
    return DataExt(DrawEntry("DRAWKLINE", BarEntries::Candles(high, open, low, close)));
}

DataExt DrawKLineStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return DrawKLine(args[0], args[1], args[2], args[3]);
}
