// DRAWNUMBER(COND,PRICE,NUMBER,DECIMALS): a number written as text at a price
// on the bars where the condition holds.
#ifndef FORMULA_STRATEGY_DRAW_DRAWNUMBER_STRATEGY_H
#define FORMULA_STRATEGY_DRAW_DRAWNUMBER_STRATEGY_H

#include "strategy/strategy.h"

class DrawNumberStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// The most decimals a label is written with; larger counts are cut to it and
// negative ones raised to 0.
constexpr int kDrawNumberMaxDecimals = 20;

// Bars where the condition does not hold keep their price with an empty
// label.
DataExt DrawNumber(DataExt const& condition, DataExt const& price, DataExt const& number, int decimals);

#endif
