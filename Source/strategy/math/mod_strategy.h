// MOD(X,Y): the remainder of X by Y after both are truncated toward zero to
// 32-bit ints, with the sign of X. The marker where there is nothing to
// divide by (-1 < Y < 1) and where an operand has no such int.
#ifndef FORMULA_STRATEGY_MATH_MOD_STRATEGY_H
#define FORMULA_STRATEGY_MATH_MOD_STRATEGY_H

#include "strategy/strategy.h"

class ModStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One divisor for every bar of x.
DataExt Mod(DataExt const& x, double y);
// One output per bar both have, the divisor read at the same bar.
DataExt Mod(DataExt const& x, DataExt const& y);
// One pair of values that are not the marker: the marker when y truncates to
// 0, when either is NaN, infinite or outside the int range, and for
// INT_MIN by -1, whose remainder does not fit.
double ModItem(double x, double y);

#endif
