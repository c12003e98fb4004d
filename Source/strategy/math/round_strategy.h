// ROUND(X): X rounded to a whole number, halves away from zero, bar by bar.
// A number is repeated once per bar; a text or drawing gives an empty series.
#ifndef FORMULA_STRATEGY_MATH_ROUND_STRATEGY_H
#define FORMULA_STRATEGY_MATH_ROUND_STRATEGY_H

#include "strategy/strategy.h"

class RoundStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; the marker where x holds it.
DataExt Round(DataExt const& x);
// The value of one bar that is not the marker: round(x): 2.5 gives 3, -2.5 gives -3.
double RoundItem(double x);

#endif
