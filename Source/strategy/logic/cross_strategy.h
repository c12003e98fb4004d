// CROSS(A,B): 1 on a bar where A rises above B (A was below B on the bar
// before and is above it now, both strict), else 0. Numbers are not widened:
// a number on either side reads as an empty series.
#ifndef FORMULA_STRATEGY_LOGIC_CROSS_STRATEGY_H
#define FORMULA_STRATEGY_LOGIC_CROSS_STRATEGY_H

#include "strategy/strategy.h"

class CrossStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// As long as the shorter of a and b; the marker until both have a value and
// on bar 0.
DataExt Cross(DataExt const& a, DataExt const& b);

#endif
