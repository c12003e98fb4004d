/*
 * Wraps four prices as a DRAWBARLINE drawing through the same candle builder as DRAWKLINE, so only
 * the name differs; needs four arguments.
 */
#include "strategy/draw/drawbarline_strategy.h"

#include "strategy/draw/bar_entries.h"

DataExt DrawBarLine(DataExt const& high, DataExt const& open, DataExt const& low, DataExt const& close) {
    return DataExt(DrawEntry("DRAWBARLINE", BarEntries::Candles(high, open, low, close)));
}

DataExt DrawBarLineStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return DrawBarLine(args[0], args[1], args[2], args[3]);
}
