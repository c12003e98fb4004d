/*
 * Turns the arguments of drawing functions into one entry per bar. Bars are matched by index, and
 * a bar with nothing to draw still gets an entry holding the no-value marker, so positions in the
 * result stay aligned with the input series. Conditions are tested with values::IsTrue, which
 * makes NaN and negative values count as false.
 */
#include "strategy/draw/bar_entries.h"

#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"

double BarEntries::NumberOrAt(DataExt const& arg, std::size_t index, double fallback) {
    if (arg.isSingleNumberType()) return arg.getSingleNumber();
    std::vector<double> const& series = arg.getRawData();
    return index < series.size() ? series[index] : fallback;
}

// The condition alone sets the length. With condition {1, 0, 1}, price series {5, 6} and the
// number 2 as offset, the points are (5, 2), (no value, 0) and (no value, 2): the last bar holds,
// but the price series has ended.
std::vector<DrawPositionEntry> BarEntries::PointsWhereTrue(DataExt const& condition,
                                                          DataExt const& price,
                                                          DataExt const& offset) {
    std::vector<double> const& cond = condition.getRawData();
    std::vector<DrawPositionEntry> points;
    points.reserve(cond.size());
    for (std::size_t i = 0; i < cond.size(); ++i) {
        if (values::IsTrue(cond[i])) {
            points.emplace_back(NumberOrAt(price, i, values::kNoValue),
                                NumberOrAt(offset, i, 0.0));
        } else {
            points.emplace_back(values::kNoValue, 0.0);
        }
    }
    return points;
}

std::vector<DrawPositionEntry> BarEntries::PricesWhereTrue(DataExt const& condition,
                                                          DataExt const& price) {
    std::vector<double> const& cond = condition.getRawData();
    std::vector<double> const& prices = price.getRawData();
    // Bounds both subscripts below, which unlike NumberOrAt have no fallback.
    std::size_t const n = StrategyRules::CommonLength(cond, prices);
    std::vector<DrawPositionEntry> points;
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        points.emplace_back(values::IsTrue(cond[i]) ? prices[i] : values::kNoValue, 0.0);
    }
    return points;
}

// The order is high, open, low, close; all four are doubles, so swapped arguments would still
// compile.
BarEntries::Candle BarEntries::MakeCandle(double high, double open, double low, double close) {
    return Candle{{"h", high}, {"o", open}, {"l", low}, {"c", close}};
}

BarEntries::Candle BarEntries::EmptyCandle() {
    double const none = values::kNoValue;
    return MakeCandle(none, none, none, none);
}

std::vector<BarEntries::Candle> BarEntries::Candles(DataExt const& high, DataExt const& open,
                                                  DataExt const& low, DataExt const& close) {
    std::vector<double> const& h = high.getRawData();
    std::vector<double> const& o = open.getRawData();
    std::vector<double> const& l = low.getRawData();
    std::vector<double> const& c = close.getRawData();
    std::size_t const n = StrategyRules::CommonLength(h, o, l, c);
    std::vector<Candle> candles;
    candles.reserve(n);
    // A no-value marker in one series reaches only that field; the candle's other three prices
    // stay.
    for (std::size_t i = 0; i < n; ++i) candles.push_back(MakeCandle(h[i], o[i], l[i], c[i]));
    return candles;
}
