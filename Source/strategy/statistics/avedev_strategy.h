// AVEDEV(X,N): the mean absolute deviation of X from its mean over N bars.
// A marker after the first valid bar reads as 0.0 inside later windows.
#ifndef FORMULA_STRATEGY_STATISTICS_AVEDEV_STRATEGY_H
#define FORMULA_STRATEGY_STATISTICS_AVEDEV_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class AveDevStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: empty for n == 0; the marker until n bars from the first valid
// bar are in.
DataExt AveDev(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; windows cut at the first
// valid bar. An empty window gives NaN when it starts just after bar i, -0.0
// when later.
DataExt AveDev(DataExt const& x, DataExt const& n);

#endif
