// DRAWICON(COND,PRICE,TYPE[,OFFSET]): an icon of a numbered type at a price
// on the bars where the condition holds.
#ifndef FORMULA_STRATEGY_DRAW_DRAWICON_STRATEGY_H
#define FORMULA_STRATEGY_DRAW_DRAWICON_STRATEGY_H

#include "strategy/strategy.h"

class DrawIconStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// icon: a single number, the drawing's type. price and offset: numbers or
// series.
DataExt DrawIcon(DataExt const& condition, DataExt const& price, DataExt const& icon, DataExt const& offset);

#endif
