// STDP(X,N): the population standard deviation of X over N bars; the marker
// at every bar whose own value is the marker.
// A marker after the first valid bar reads as 0.0 inside later windows.
#ifndef FORMULA_STRATEGY_STATISTICS_STDP_STRATEGY_H
#define FORMULA_STRATEGY_STATISTICS_STDP_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class StdpStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: the marker at every bar of x for n below 2; else the marker
// until n bars from the first valid bar are in.
DataExt Stdp(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; windows cut at the first
// valid bar; an empty window gives NaN.
DataExt Stdp(DataExt const& x, DataExt const& n);

#endif
