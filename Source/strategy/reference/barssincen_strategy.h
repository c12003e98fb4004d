// BARSSINCEN(X,N): bars since the earliest bar on which X was true within
// the last N bars.
#ifndef FORMULA_STRATEGY_REFERENCE_BARSSINCEN_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_BARSSINCEN_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class BarsSinceNStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: 0 where the window holds no true bar. A count of 0 gives 0
// everywhere from the first valid bar; a count beyond the data acts as
// BARSSINCE.
DataExt BarsSinceN(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n. The window of bar i starts
// at i - n[i] + 1 (as an int, raised to the first valid bar); where it holds
// no true bar, or is empty, the bar gets i, its distance to bar 0. Constant
// time per bar.
DataExt BarsSinceN(DataExt const& x, DataExt const& n);

#endif
