// SUM(X,N): the sum of X over the last N bars, the current one included.
#ifndef FORMULA_STRATEGY_REFERENCE_SUM_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_SUM_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class SumStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form, a running sum: as long as x. n == 0 sums everything from bar 0
// and gives the marker at every marker bar of x. n >= 1 gives the marker
// until n bars from the first valid bar are in (so always for a count from a
// negative number); after that a marker of x adds nothing.
DataExt Sum(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n. The window of n[i] bars is
// cut at the first valid bar; an empty one (n[i] of 0 or below, or the
// marker) gives 0. Each window sums as if afresh, oldest bar first.
DataExt Sum(DataExt const& x, DataExt const& n);

#endif
