// What several drawing functions share: reading an argument that may be a
// number or a series at one bar, the point walks of the icon/text and the
// part-line twins, and the candles of the three candle drawings.
#ifndef FORMULA_STRATEGY_DRAW_BAR_ENTRIES_H
#define FORMULA_STRATEGY_DRAW_BAR_ENTRIES_H

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "compiler/data_ext.h"
#include "compiler/draw_position_entry.h"
#include "compiler/environment.h"

class BarEntries {
public:
    using Candle = std::map<std::string, double>;

    // A single number stands for itself at every bar; any other value is
    // read as its series, with `fallback` past the series' end.
    static double NumberOrAt(DataExt const& arg, std::size_t index, double fallback);

    // DRAWICON and DRAWTEXT: one point per element of the condition's series:
    // (price, offset) where it holds, (no value, 0) elsewhere. Price and
    // offset may be numbers or series; past a series' end the price is the
    // no-value marker and the offset 0.
    static std::vector<DrawPositionEntry> PointsWhereTrue(DataExt const& condition,
                                                          DataExt const& price,
                                                          DataExt const& offset);

    // PARTLINE and POLYLINE: over the shorter of the two series, the price
    // where the condition holds and the no-value marker elsewhere.
    static std::vector<DrawPositionEntry> PricesWhereTrue(DataExt const& condition,
                                                          DataExt const& price);

    // One bar's candle under the keys "h", "o", "l", "c".
    static Candle MakeCandle(double high, double open, double low, double close);
    // The candle of a bar with nothing to draw: four no-value markers.
    static Candle EmptyCandle();

    // DRAWBARLINE and DRAWKLINE: one candle per bar over the shortest of the
    // four series, values copied as they are.
    static std::vector<Candle> Candles(DataExt const& high, DataExt const& open, DataExt const& low,
                                       DataExt const& close);
};

#endif
