// MEMA(X,N): the smoothed average with weight 1/N, each bar computed from
// the output of the bar before.
#ifndef FORMULA_STRATEGY_REFERENCE_MEMA_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_MEMA_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class MemaStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: as long as x. The marker before the first valid bar, x itself
// at it; after it a marker of x counts as 0, and n == 0 gives the marker.
DataExt Mema(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; n[i] is used unrounded,
// and 0 or the marker gives the marker there (the next bar starts afresh).
DataExt Mema(DataExt const& x, DataExt const& n);

#endif
