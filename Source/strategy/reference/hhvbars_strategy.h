// HHVBARS(X,N): how many bars ago the highest value of X within the last N
// bars stood, 0 when the current bar holds it; the earliest of equal highs
// counts. From X's first valid bar on, without waiting for a full window. A
// number N is a count; 0 counts from the running maximum since the first
// valid bar.
#ifndef FORMULA_STRATEGY_REFERENCE_HHVBARS_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_HHVBARS_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class HhvBarsStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: as long as x.
DataExt HhvBars(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; see
// window_extreme::SeriesBarsSince.
DataExt HhvBars(DataExt const& x, DataExt const& n);

#endif
