// MULAR(X,N): the product of X over the last N bars up to the current one.
// Near the start the window is cut at bar 0 (a partial product, no marker);
// markers inside the window count as 1, and a marker bar gives the marker.
#ifndef FORMULA_STRATEGY_REFERENCE_MULAR_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_MULAR_STRATEGY_H

#include "strategy/strategy.h"

class MularStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// As long as the shorter of x and n. n[i] is used as it is: 2.5 covers three
// bars; 0, a negative or NaN n gives 1.0.
DataExt Mular(DataExt const& x, DataExt const& n);

#endif
