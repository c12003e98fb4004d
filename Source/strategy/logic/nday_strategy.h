// NDAY(X,Y,N): 1 at each bar that ends a run of at least N bars in a row on
// which X is strictly above Y, else 0. Values are compared as plain numbers:
// the marker is a value like any other here, and the result has no marker.
#ifndef FORMULA_STRATEGY_LOGIC_NDAY_STRATEGY_H
#define FORMULA_STRATEGY_LOGIC_NDAY_STRATEGY_H

#include "strategy/strategy.h"

class NDayStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Constant form: as long as x; bars from y's length on stay 0; n keeps its
// fraction (2.5 needs a run of three).
DataExt NDay(DataExt const& x, DataExt const& y, double n);
// Series form: as long as x; bars from the length of y or n on stay 0.
DataExt NDay(DataExt const& x, DataExt const& y, DataExt const& n);

#endif
