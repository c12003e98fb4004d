// SLOPE(X,N): the slope of the least-squares line through X over N bars,
// against the bar's index in the whole series. A window without spread in
// the index (one bar) gives 1.0. After the first valid bar a marker reads as
// 0.0.
#ifndef FORMULA_STRATEGY_STATISTICS_SLOPE_STRATEGY_H
#define FORMULA_STRATEGY_STATISTICS_SLOPE_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class SlopeStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: as long as x; the marker until n bars from the first valid bar
// are in. Constant work per bar. A count of 0 fits no points: NaN from the
// first valid bar on.
DataExt Slope(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; windows cut at the first
// valid bar. An empty window gives NaN when it starts just after bar i, 1.0
// when later.
DataExt Slope(DataExt const& x, DataExt const& n);

#endif
