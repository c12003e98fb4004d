// BETWEEN(X,A,B): 1 where X lies between A and B, bounds included and in
// either order, 0 where it does not, the no-value marker where X or a bound
// has none. Both bounds numbers or both series; a mix gives the empty value.
#ifndef FORMULA_STRATEGY_LOGIC_BETWEEN_STRATEGY_H
#define FORMULA_STRATEGY_LOGIC_BETWEEN_STRATEGY_H

#include "strategy/strategy.h"

class BetweenStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Series bounds: as long as the shortest of x, a and b.
DataExt Between(DataExt const& x, DataExt const& a, DataExt const& b);
// Constant bounds: as long as x; a bound equal to the marker marks every bar.
DataExt Between(DataExt const& x, double a, double b);

#endif
