// LLV(X,N): the lowest value of X over the last N bars, from X's first valid
// bar on without waiting for a full window. A number N is a count (2.5
// covers two bars); a count of 0, from any N between -1 and 1, and a negative
// N, which counts more bars than any series holds, give the lowest value
// since the first valid bar. A marker extreme shows as 0.0.
#ifndef FORMULA_STRATEGY_REFERENCE_LLV_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_LLV_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class LlvStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: a sliding window of n bars never before the first valid bar;
// n == 0 gives the running minimum. As long as x.
DataExt Llv(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; see
// window_extreme::SeriesValue.
DataExt Llv(DataExt const& x, DataExt const& n);

#endif
