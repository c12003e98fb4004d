// LOG(X): the logarithm of X to base 10, bar by bar; the marker where X <= 0.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_LOG_STRATEGY_H
#define FORMULA_STRATEGY_MATH_LOG_STRATEGY_H

#include "strategy/strategy.h"

class LogStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt Log(DataExt const& x);
// The value of one bar that is not the marker: log10(x), or the marker for x <= 0. A NaN passes the test and gives NaN.
double LogItem(double x);

#endif
