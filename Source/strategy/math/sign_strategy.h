// SIGN(X), also SGN(X): 1 above zero, -1 below, 0 otherwise, bar by bar.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_SIGN_STRATEGY_H
#define FORMULA_STRATEGY_MATH_SIGN_STRATEGY_H

#include "strategy/strategy.h"

class SignStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt Sign(DataExt const& x);
// The value of one bar that is not the marker: 1 for x > 0, -1 for x < 0, 0 for either zero and for NaN.
double SignItem(double x);

#endif
