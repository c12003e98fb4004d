// VAR(X,N): the sample variance of X over N bars.
// A marker after the first valid bar reads as 0.0 inside later windows.
#ifndef FORMULA_STRATEGY_STATISTICS_VAR_STRATEGY_H
#define FORMULA_STRATEGY_STATISTICS_VAR_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class VarStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: 0.0 at every bar of x for n below 2; else the marker until n
// bars from the first valid bar are in.
DataExt Var(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; windows cut at the first
// valid bar. A one-bar window gives the marker; an empty one -0.0 when it
// starts just after bar i, 0.0 when later.
DataExt Var(DataExt const& x, DataExt const& n);

#endif
