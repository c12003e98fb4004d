// DRAWLINE(COND1,PRICE1,COND2,PRICE2[,EXPAND]): straight lines, each from a
// bar where the start condition holds to the next bar where the end
// condition holds.
#ifndef FORMULA_STRATEGY_DRAW_DRAWLINE_STRATEGY_H
#define FORMULA_STRATEGY_DRAW_DRAWLINE_STRATEGY_H

#include "strategy/strategy.h"

class DrawLineStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// expand becomes the drawing's type.
DataExt DrawLine(DataExt const& start_condition, DataExt const& start_price, DataExt const& end_condition,
                 DataExt const& end_price, int expand);

#endif
