// ACOS(X): the arc cosine of X in radians, bar by bar.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_ACOS_STRATEGY_H
#define FORMULA_STRATEGY_MATH_ACOS_STRATEGY_H

#include "strategy/strategy.h"

class ACosStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt ACos(DataExt const& x);
// The value of one bar that is not the marker: acos(x); outside -1 to 1 the C library's NaN is kept as a value.
double ACosItem(double x);

#endif
