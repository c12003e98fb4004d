// EVERY(X,N), also named ALL: 1 at a bar when X has been true at each of the
// last N bars, no further back than X's first valid bar, else 0.
#ifndef FORMULA_STRATEGY_LOGIC_EVERY_STRATEGY_H
#define FORMULA_STRATEGY_LOGIC_EVERY_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class EveryStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: as long as x. A count of 0 gives NOT X.
DataExt Every(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; 1 where the run of true
// bars inside bar i's window equals n[i] (so 1 for an n[i] of 0). Constant
// time per bar.
DataExt Every(DataExt const& x, DataExt const& n);

#endif
