// BARSSINCE(X): bars since the first bar on which X was ever true.
#ifndef FORMULA_STRATEGY_REFERENCE_BARSSINCE_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_BARSSINCE_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class BarsSinceStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// The marker before the first valid bar, 0 until the first true bar t, then
// i - t. Later true bars do not move t.
DataExt BarsSince(DataExt const& x);

#endif
