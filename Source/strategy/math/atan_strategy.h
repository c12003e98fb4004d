// ATAN(X): the arc tangent of X in radians, bar by bar.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_ATAN_STRATEGY_H
#define FORMULA_STRATEGY_MATH_ATAN_STRATEGY_H

#include "strategy/strategy.h"

class ATanStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt ATan(DataExt const& x);
// The value of one bar that is not the marker: atan(x).
double ATanItem(double x);

#endif
