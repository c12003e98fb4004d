// TAN(X): the tangent of X (radians), bar by bar.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_TAN_STRATEGY_H
#define FORMULA_STRATEGY_MATH_TAN_STRATEGY_H

#include "strategy/strategy.h"

class TanStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt Tan(DataExt const& x);
// The value of one bar that is not the marker: tan(x).
double TanItem(double x);

#endif
