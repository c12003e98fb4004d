// DMA(X,A): the dynamic average with weight A, each bar computed from the
// output of the bar before. A weight outside (0, 1) passes X through.
#ifndef FORMULA_STRATEGY_REFERENCE_DMA_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_DMA_STRATEGY_H

#include "strategy/strategy.h"

class DmaStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One weight for every bar: as long as x. The marker before the first valid
// bar, x itself at it; after it a marker of x counts as 0.
DataExt Dma(DataExt const& x, double a);
// A weight per bar: as long as the shorter of x and a. A bar whose weight is
// out of range gives x itself, so the next bar starts again from it.
DataExt Dma(DataExt const& x, DataExt const& a);

#endif
