// MIN(A,B): the smaller of A and B, bar by bar. Numbers are repeated once per
// bar; the result is as long as the shorter side.
#ifndef FORMULA_STRATEGY_MATH_MIN_STRATEGY_H
#define FORMULA_STRATEGY_MATH_MIN_STRATEGY_H

#include "strategy/strategy.h"

class MinStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per bar both have; the marker where either holds it.
DataExt Min(DataExt const& a, DataExt const& b);
// Two values that are not the marker: a when a < b, else b. Ties give b;
// a NaN a gives b and a NaN b gives the NaN.
double MinItem(double a, double b);

#endif
