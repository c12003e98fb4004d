// SQRT(X): the square root of X, bar by bar; the marker where X < 0.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_SQRT_STRATEGY_H
#define FORMULA_STRATEGY_MATH_SQRT_STRATEGY_H

#include "strategy/strategy.h"

class SqrtStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt Sqrt(DataExt const& x);
// The value of one bar that is not the marker: sqrt(x), or the marker for x < 0 (-0 is not below 0). A NaN gives NaN.
double SqrtItem(double x);

#endif
