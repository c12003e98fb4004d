// DRAWTEXT(COND,PRICE,TEXT[,OFFSET]): a text at a price on the bars where the
// condition holds.
#ifndef FORMULA_STRATEGY_DRAW_DRAWTEXT_STRATEGY_H
#define FORMULA_STRATEGY_DRAW_DRAWTEXT_STRATEGY_H

#include "strategy/strategy.h"

class DrawTextStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// text: a text value, the drawing's text. price and offset: numbers or
// series.
DataExt DrawText(DataExt const& condition, DataExt const& price, DataExt const& text, DataExt const& offset);

#endif
