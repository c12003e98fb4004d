// SUMBARS(X,A): how many bars, walking back from the current one, the sum of
// X takes to reach A. Markers add nothing but their positions count; a walk
// that passes bar 0 gives the current bar's position; a bar whose sum can
// never be compared with A (NaN) gives no element at all.
#ifndef FORMULA_STRATEGY_REFERENCE_SUMBARS_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_SUMBARS_STRATEGY_H

#include "strategy/strategy.h"

class SumBarsStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// At most as long as the shorter of x and a; the marker before x's first
// valid bar.
DataExt SumBars(DataExt const& x, DataExt const& a);

#endif
