// LOWRANGE(X): for how many bars immediately before it the current value of X
// has been the lowest: the bars passed walking back until a strictly lower
// one; equal values do not end the run.
#ifndef FORMULA_STRATEGY_REFERENCE_LOWRANGE_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_LOWRANGE_STRATEGY_H

#include "strategy/strategy.h"

class LowRangeStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One output per element of x; see run_extreme::Runs.
DataExt LowRange(DataExt const& x);

#endif
