// HHV(X,N): the highest value of X over the last N bars, from X's first
// valid bar on without waiting for a full window. A number N is taken as it
// is: 2.5 covers three bars, and anything below 1 the current bar alone; 0
// gives the highest value since the first valid bar. A marker extreme shows
// as 0.0.
#ifndef FORMULA_STRATEGY_REFERENCE_HHV_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_HHV_STRATEGY_H

#include "strategy/strategy.h"

class HhvStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Sliding window of the bars j with i - n < j <= i, never before the first
// valid bar; as long as x.
DataExt Hhv(DataExt const& x, double n);
// The running maximum since the first valid bar; as long as x.
DataExt Hhv(DataExt const& x);
// Series form: as long as the shorter of x and n; see
// window_extreme::SeriesValue.
DataExt Hhv(DataExt const& x, DataExt const& n);

#endif
