// DRAWKLINE(HIGH,OPEN,LOW,CLOSE): one candle per bar from four prices.
#ifndef FORMULA_STRATEGY_DRAW_DRAWKLINE_STRATEGY_H
#define FORMULA_STRATEGY_DRAW_DRAWKLINE_STRATEGY_H

#include "strategy/strategy.h"

class DrawKLineStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// The order is high, open, low, close. All four share one type, so a swapped pair still compiles
// and gives wrong candles.
DataExt DrawKLine(DataExt const& high, DataExt const& open, DataExt const& low, DataExt const& close);

#endif
