// POLYLINE(COND,PRICE): a polyline through the prices of the bars where the
// condition holds.
#ifndef FORMULA_STRATEGY_DRAW_POLYLINE_STRATEGY_H
#define FORMULA_STRATEGY_DRAW_POLYLINE_STRATEGY_H

#include "strategy/strategy.h"

class PolyLineStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

DataExt PolyLine(DataExt const& condition, DataExt const& price);

#endif
