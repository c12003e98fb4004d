// SIN(X): the sine of X (radians), bar by bar.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_SIN_STRATEGY_H
#define FORMULA_STRATEGY_MATH_SIN_STRATEGY_H

#include "strategy/strategy.h"

class SinStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt Sin(DataExt const& x);
// The value of one bar that is not the marker: sin(x).
double SinItem(double x);

#endif
