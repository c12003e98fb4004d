// DRAWBARLINE(HIGH,OPEN,LOW,CLOSE): one bar shape per bar from four prices.
#ifndef FORMULA_STRATEGY_DRAW_DRAWBARLINE_STRATEGY_H
#define FORMULA_STRATEGY_DRAW_DRAWBARLINE_STRATEGY_H

#include "strategy/strategy.h"

class DrawBarLineStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

DataExt DrawBarLine(DataExt const& high, DataExt const& open, DataExt const& low, DataExt const& close);

#endif
