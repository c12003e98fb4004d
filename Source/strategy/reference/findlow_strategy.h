// FINDLOW(X,N,M,T): the T-th lowest value among the M bars of X that end N bars before the current
// bar (N = 0: at it), equal values counted separately.
#ifndef FORMULA_STRATEGY_REFERENCE_FINDLOW_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_FINDLOW_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class FindLowStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Counts as numbers; see find_extreme::ByCounts.
DataExt FindLow(DataExt const& x, std::uint64_t n, std::uint64_t m, std::uint64_t t);
// Counts as series; see find_extreme::BySeries.
DataExt FindLow(DataExt const& x, DataExt const& n, DataExt const& m, DataExt const& t);

#endif
