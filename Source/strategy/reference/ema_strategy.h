// EMA(X,N): the exponential moving average with weight 2/(N+1), each bar
// computed from the one before. A number X or N is first repeated once per
// bar.
#ifndef FORMULA_STRATEGY_REFERENCE_EMA_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_EMA_STRATEGY_H

#include "strategy/strategy.h"

class EmaStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// As long as the shorter of x and n. The marker before the first valid bar
// and wherever x is the marker (the average then carries over that bar); the
// first valid bar gives x itself. n is used as given: n = -1 divides by 0.
DataExt Ema(DataExt const& x, DataExt const& n);

#endif
