// BARSLAST(X): bars since the latest bar on which X was true (NaN counts as
// true here).
#ifndef FORMULA_STRATEGY_REFERENCE_BARSLAST_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_BARSLAST_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class BarsLastStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// The marker before the first valid bar. Bar 0, when it holds a value, is a
// reset point whether or not X is true there; a first valid bar after
// leading markers that is not true starts the count at 1.
DataExt BarsLast(DataExt const& x);

#endif
