// STICKLINE(COND,PRICE1,PRICE2,WIDTH,ATTR): a stick between two prices on the
// bars where the condition holds.
#ifndef FORMULA_STRATEGY_DRAW_STICKLINE_STRATEGY_H
#define FORMULA_STRATEGY_DRAW_STICKLINE_STRATEGY_H

#include "strategy/strategy.h"

class StickLineStrategy : public Strategy {
public:
    // A number as width or attribute is spread over the bar rows.
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

DataExt StickLine(DataExt const& condition, DataExt const& price1, DataExt const& price2, DataExt const& width, DataExt const& attribute);

#endif
