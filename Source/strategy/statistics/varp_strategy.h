// VARP(X,N): the population variance of X over N bars.
// A marker after the first valid bar reads as 0.0 inside later windows.
#ifndef FORMULA_STRATEGY_STATISTICS_VARP_STRATEGY_H
#define FORMULA_STRATEGY_STATISTICS_VARP_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class VarpStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: 0.0 at every bar of x for n below 2; else the marker until n
// bars from the first valid bar are in.
DataExt Varp(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; windows cut at the first
// valid bar. An empty window gives the marker when it starts just after bar
// i, 0.0 when later.
DataExt Varp(DataExt const& x, DataExt const& n);

#endif
