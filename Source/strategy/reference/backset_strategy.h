// BACKSET(X,N): on every true bar of X, sets that bar and the bars before it
// to 1, N bars in all (the next whole number above N when N has a fraction).
#ifndef FORMULA_STRATEGY_REFERENCE_BACKSET_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_BACKSET_STRATEGY_H

#include "strategy/strategy.h"

class BackSetStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Number form: as long as x; the marker before the first valid bar unless a
// span reaches back over it; N of 0 or below, or NaN, marks nothing.
DataExt BackSet(DataExt const& x, double n);
// Series form: as long as x; a true bar i uses n[i], and marks nothing where
// n has no bar i. Both forms write each bar once, so the cost does not grow
// with the spans.
DataExt BackSet(DataExt const& x, DataExt const& n);

#endif
