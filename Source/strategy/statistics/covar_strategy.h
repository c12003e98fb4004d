// COVAR(X,Y,N): the covariance of X and Y over N bars, divided by the window
// length. The first valid bar is the first at which neither series is the
// marker; after it a marker in either reads as 0.0.
#ifndef FORMULA_STRATEGY_STATISTICS_COVAR_STRATEGY_H
#define FORMULA_STRATEGY_STATISTICS_COVAR_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class CovarStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: the marker at every bar of x for n below 2 (x's length even
// when y is shorter); else as long as the shorter of x and y, the marker
// until n bars from the first valid bar are in.
DataExt Covar(DataExt const& x, DataExt const& y, std::uint64_t n);
// Series form: as long as the shortest of x, y and n; windows cut at the
// first valid bar. An empty window gives NaN when it starts just after bar
// i, 0.0 when later.
DataExt Covar(DataExt const& x, DataExt const& y, DataExt const& n);

#endif
