// WMA(X,N): the linearly weighted moving average of X over N bars, weights
// 1 (oldest) to N (newest), each window summed afresh.
#ifndef FORMULA_STRATEGY_REFERENCE_WMA_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_WMA_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class WmaStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: one element per bar of x; the marker until n bars from the
// first valid bar are in, and everywhere for n == 0.
DataExt Wma(DataExt const& x, std::uint64_t n);
// Series form: one element per bar of x; the weights restart at 1 at the
// window's first bar. The marker where n[i] leaves the window empty and
// past the end of n.
DataExt Wma(DataExt const& x, DataExt const& n);

#endif
