// PARTLINE(COND,PRICE): a line through the prices of the bars where the
// condition holds, broken where it does not.
#ifndef FORMULA_STRATEGY_DRAW_PARTLINE_STRATEGY_H
#define FORMULA_STRATEGY_DRAW_PARTLINE_STRATEGY_H

#include "strategy/strategy.h"

class PartLineStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

DataExt PartLine(DataExt const& condition, DataExt const& price);

#endif
