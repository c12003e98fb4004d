// RELATE(X,Y,N): the correlation coefficient of X and Y over N bars. The
// first valid bar is the first at which neither series is the marker; after
// it a marker in either reads as 0.0.
#ifndef FORMULA_STRATEGY_STATISTICS_RELATE_STRATEGY_H
#define FORMULA_STRATEGY_STATISTICS_RELATE_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class RelateStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: empty for n below 2; else as long as the shorter of x and y,
// the marker until n bars from the first valid bar are in. A window in which
// either series does not spread gives NaN (0/0).
DataExt Relate(DataExt const& x, DataExt const& y, std::uint64_t n);
// Series form: as long as the shortest of x, y and n; windows cut at the
// first valid bar. The marker for a one-bar or empty window and where either
// series does not spread.
DataExt Relate(DataExt const& x, DataExt const& y, DataExt const& n);

#endif
