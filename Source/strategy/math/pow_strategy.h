// POW(X,Y): X to the power Y, bar by bar. Numbers are repeated once per bar;
// the C library's NaN and infinite results are kept as values.
#ifndef FORMULA_STRATEGY_MATH_POW_STRATEGY_H
#define FORMULA_STRATEGY_MATH_POW_STRATEGY_H

#include "strategy/strategy.h"

class PowStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per bar both have; the marker where either holds it.
DataExt Pow(DataExt const& x, DataExt const& y);
// One exponent for every bar of x; the marker on every bar when it is the
// marker. Gives what the series form gives for that exponent repeated.
DataExt Pow(DataExt const& x, double y);

#endif
