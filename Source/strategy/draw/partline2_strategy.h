// PARTLINE2(PRICE,COND1,COLOR1,COND2,COLOR2,...): a line through every price,
// each bar coloured by the first condition that holds there.
#ifndef FORMULA_STRATEGY_DRAW_PARTLINE2_STRATEGY_H
#define FORMULA_STRATEGY_DRAW_PARTLINE2_STRATEGY_H

#include "strategy/strategy.h"

class PartLine2Strategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// pairs: condition, colour, condition, colour, ... A condition left without
// a colour at the end of the list is never looked at.
DataExt PartLine2(DataExt const& price, std::vector<DataExt> const& pairs);

#endif
