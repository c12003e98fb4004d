// ALTFILTER(A,B): a signal that alternates between two conditions: after a
// bar on which only A was true it fires when A stops being true, after one
// on which only B was true when B stops, otherwise when either is true.
#ifndef FORMULA_STRATEGY_REFERENCE_ALTFILTER_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_ALTFILTER_STRATEGY_H

#include "strategy/strategy.h"

class AltFilterStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// As long as a, filled only while both a and b have bars (the rest stays
// 0.0); the marker before the first bar at which both hold a value.
DataExt AltFilter(DataExt const& a, DataExt const& b);

#endif
