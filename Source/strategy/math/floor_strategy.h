// FLOOR(X): the largest whole number not above X, bar by bar.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_FLOOR_STRATEGY_H
#define FORMULA_STRATEGY_MATH_FLOOR_STRATEGY_H

#include "strategy/strategy.h"

class FloorStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt Floor(DataExt const& x);
// The value of one bar that is not the marker: floor(x).
double FloorItem(double x);

#endif
