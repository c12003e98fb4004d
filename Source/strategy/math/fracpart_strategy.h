// FRACPART(X): the fraction of X, with the sign of X, bar by bar.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_FRACPART_STRATEGY_H
#define FORMULA_STRATEGY_MATH_FRACPART_STRATEGY_H

#include "strategy/strategy.h"

class FracPartStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt FracPart(DataExt const& x);
// The value of one bar that is not the marker: x less its whole part toward zero: 2.5 gives 0.5, -2.5 gives -0.5.
double FracPartItem(double x);

#endif
