// SMA(X,N,M): the smoothed average with weight M/N, each bar computed from
// the one before. Numbers among X, N and M are first repeated once per bar.
#ifndef FORMULA_STRATEGY_REFERENCE_SMA_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_SMA_STRATEGY_H

#include "strategy/strategy.h"

class SmaStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// As long as the shortest of x, n and m. The marker before the first valid
// bar and wherever x is the marker (the average then carries over that bar);
// the first valid bar gives x itself. n and m are used as given: n = 0
// divides by 0, m > n weighs the previous value negatively.
DataExt Sma(DataExt const& x, DataExt const& n, DataExt const& m);

#endif
