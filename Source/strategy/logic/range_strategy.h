// RANGE(X,A,B): 1 where A < X < B (both strict, bounds never swapped), else
// 0; the marker on every bar where X, A or B is the marker, wherever it
// stands.
#ifndef FORMULA_STRATEGY_LOGIC_RANGE_STRATEGY_H
#define FORMULA_STRATEGY_LOGIC_RANGE_STRATEGY_H

#include "strategy/strategy.h"

class RangeStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Number bounds: as long as x; all markers when a bound is the marker.
DataExt Range(DataExt const& x, double a, double b);
// Series bounds: as long as x; bars from the length of a or b on stay 0.
DataExt Range(DataExt const& x, DataExt const& a, DataExt const& b);

#endif
