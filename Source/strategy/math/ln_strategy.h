// LN(X): the natural logarithm of X, bar by bar; the marker where X <= 0.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_LN_STRATEGY_H
#define FORMULA_STRATEGY_MATH_LN_STRATEGY_H

#include "strategy/strategy.h"

class LnStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt Ln(DataExt const& x);
// The value of one bar that is not the marker: log(x), or the marker for x <= 0. A NaN passes the test and gives NaN.
double LnItem(double x);

#endif
