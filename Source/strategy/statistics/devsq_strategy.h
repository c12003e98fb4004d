// DEVSQ(X,N): the sum of squared deviations of X from its mean over N bars.
// A marker after the first valid bar reads as 0.0 inside later windows.
#ifndef FORMULA_STRATEGY_STATISTICS_DEVSQ_STRATEGY_H
#define FORMULA_STRATEGY_STATISTICS_DEVSQ_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class DevSqStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: the marker until n bars from the first valid bar are in; a
// count of 0 sums no bars and gives 0.0 from the first valid bar on.
DataExt DevSq(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; windows cut at the first
// valid bar; an empty window gives 0.0.
DataExt DevSq(DataExt const& x, DataExt const& n);

#endif
