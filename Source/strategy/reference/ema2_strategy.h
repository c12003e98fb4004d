// EMA2(X,N): a second name for WMA(X,N), with a class of its own; not an
// exponential average.
#ifndef FORMULA_STRATEGY_REFERENCE_EMA2_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_EMA2_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class Ema2Strategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Exactly Wma(x, n), both forms.
DataExt Ema2(DataExt const& x, std::uint64_t n);
DataExt Ema2(DataExt const& x, DataExt const& n);

#endif
