// REVERSE(X): X with its sign flipped, bar by bar (0 gives -0).
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_REVERSE_STRATEGY_H
#define FORMULA_STRATEGY_MATH_REVERSE_STRATEGY_H

#include "strategy/strategy.h"

class ReverseStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt Reverse(DataExt const& x);
// The value of one bar that is not the marker: -x.
double ReverseItem(double x);

#endif
