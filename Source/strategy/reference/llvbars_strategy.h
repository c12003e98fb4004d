// LLVBARS(X,N): how many bars ago the lowest value of X within the last N
// bars stood, 0 when the current bar holds it. From X's first valid bar on,
// without waiting for a full window. A number N of 1 or more (a negative one
// counts more bars than any series holds) counts to the latest of equal
// lows; a count of 0, and a series N, to the earliest.
#ifndef FORMULA_STRATEGY_REFERENCE_LLVBARS_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_LLVBARS_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class LlvBarsStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: as long as x.
DataExt LlvBars(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; see
// window_extreme::SeriesBarsSince.
DataExt LlvBars(DataExt const& x, DataExt const& n);

#endif
