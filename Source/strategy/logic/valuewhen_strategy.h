// VALUEWHEN(C,X): on every bar, X as it was on the latest bar where C was
// true; the marker until C's first valid bar, and X at bar 0 repeated until
// C is first true when C starts valid but false.
#ifndef FORMULA_STRATEGY_LOGIC_VALUEWHEN_STRATEGY_H
#define FORMULA_STRATEGY_LOGIC_VALUEWHEN_STRATEGY_H

#include "strategy/strategy.h"

class ValueWhenStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// As long as the shorter of c and x; a number for either gives an empty
// series.
DataExt ValueWhen(DataExt const& c, DataExt const& x);

#endif
