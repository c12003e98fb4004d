/*
 * Builds a candle series in which a condition decides bar by bar between a real candle and an
 * empty one. Each bar gets exactly one entry, so entry i belongs to bar i.
 */
#include "strategy/draw/drawklineex_strategy.h"

#include "compiler/values.h"
#include "strategy/draw/bar_entries.h"
#include "strategy/util/strategy_rules.h"

DataExt DrawKLineEx(DataExt const& condition, DataExt const& high, DataExt const& open, DataExt const& low, DataExt const& close) {
    std::vector<double> const& cond = condition.getRawData();
    std::vector<double> const& h = high.getRawData();
    std::vector<double> const& o = open.getRawData();
    std::vector<double> const& l = low.getRawData();
    std::vector<double> const& c = close.getRawData();
    // The shortest input sets the length, which keeps index i valid in all five: a condition of 8
    // bars with prices of 10 gives 8 candles.
    std::size_t const n = StrategyRules::CommonLength(cond, h, o, l, c);
    std::vector<BarEntries::Candle> candles;
    candles.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        candles.push_back(values::IsTrue(cond[i]) ? BarEntries::MakeCandle(h[i], o[i], l[i], c[i])
                                                         : BarEntries::EmptyCandle());
    }
    return DataExt(DrawEntry("DRAWKLINEEX", std::move(candles)));
}

DataExt DrawKLineExStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return DrawKLineEx(args[0], args[1], args[2], args[3], args[4]);
}
