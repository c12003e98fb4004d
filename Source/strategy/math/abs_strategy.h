// ABS(X): X without its sign, bar by bar.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_ABS_STRATEGY_H
#define FORMULA_STRATEGY_MATH_ABS_STRATEGY_H

#include "strategy/strategy.h"

class AbsStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt Abs(DataExt const& x);
// The value of one bar that is not the marker (the per-bar map keeps the
// marker before it calls this): x without its sign bit; a NaN stays a NaN.
double AbsItem(double x);

#endif
