// FORCAST(X,N): the value at the current bar of the least-squares line
// through X over N bars, against the bar's index in the whole series. A
// window without spread in the index (one bar) gives the bar's own value.
// After the first valid bar a marker reads as 0.0.
#ifndef FORMULA_STRATEGY_STATISTICS_FORCAST_STRATEGY_H
#define FORMULA_STRATEGY_STATISTICS_FORCAST_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class ForcastStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: as long as x; the marker until n bars from the first valid bar
// are in. Constant work per bar. A count of 0 fits no points: NaN from the
// first valid bar on.
DataExt Forcast(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; windows cut at the first
// valid bar. An empty window gives NaN when it starts just after bar i, the
// bar's own value when later.
DataExt Forcast(DataExt const& x, DataExt const& n);

#endif
