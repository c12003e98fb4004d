// INTPART(X): the whole part of X toward zero, bar by bar.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_INTPART_STRATEGY_H
#define FORMULA_STRATEGY_MATH_INTPART_STRATEGY_H

#include "strategy/strategy.h"

class IntPartStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt IntPart(DataExt const& x);
// The value of one bar that is not the marker: floor(x) for x >= 0 (and NaN), ceil(x) below 0: -0.5 gives -0.
double IntPartItem(double x);

#endif
