// EXP(X): e to the power X, bar by bar; overflow is kept as infinity.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_EXP_STRATEGY_H
#define FORMULA_STRATEGY_MATH_EXP_STRATEGY_H

#include "strategy/strategy.h"

class ExpStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt Exp(DataExt const& x);
// The value of one bar that is not the marker: exp(x).
double ExpItem(double x);

#endif
