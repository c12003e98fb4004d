// COUNT(X,N), also COUNT2(X,N): how many of the last N bars, the current one
// included, have X above 0.
#ifndef FORMULA_STRATEGY_REFERENCE_COUNT_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_COUNT_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class CountStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: as long as x. The marker before the first valid bar, a count
// from it on: n == 0 (or a count larger than the series) counts from the
// first valid bar, otherwise the last n bars, cut at bar 0.
DataExt Count(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; n[i] of 0 or below, NaN or
// the marker counts from the first valid bar, otherwise the last n[i] bars
// (truncated), cut at bar 0.
DataExt Count2(DataExt const& x, DataExt const& n);

#endif
