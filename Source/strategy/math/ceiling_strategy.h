// CEILING(X): the smallest whole number not below X, bar by bar.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_CEILING_STRATEGY_H
#define FORMULA_STRATEGY_MATH_CEILING_STRATEGY_H

#include "strategy/strategy.h"

class CeilingStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt Ceiling(DataExt const& x);
// The value of one bar that is not the marker: ceil(x).
double CeilingItem(double x);

#endif
