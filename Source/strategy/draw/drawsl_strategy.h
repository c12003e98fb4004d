// DRAWSL(COND,PRICE,SLOPE,LEN,DIR): a slope line from a price on the bars
// where the condition holds.
#ifndef FORMULA_STRATEGY_DRAW_DRAWSL_STRATEGY_H
#define FORMULA_STRATEGY_DRAW_DRAWSL_STRATEGY_H

#include "strategy/strategy.h"

class DrawSLStrategy : public Strategy {
public:
    // A number as length or direction is spread over the bar rows.
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Length and direction are truncated to ints bar by bar.
DataExt DrawSL(DataExt const& condition, DataExt const& price, DataExt const& slope, DataExt const& length, DataExt const& direction);

#endif
