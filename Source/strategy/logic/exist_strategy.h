// EXIST(X,N), also named ANY: 1 at a bar when X has been true at one or more
// of the last N bars, no further back than X's first valid bar, else 0.
#ifndef FORMULA_STRATEGY_LOGIC_EXIST_STRATEGY_H
#define FORMULA_STRATEGY_LOGIC_EXIST_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class ExistStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: as long as x. A count of 0 works as a count of 1.
DataExt Exist(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; 0 where bar i's window is
// empty (an n[i] of 0 or less). Constant time per bar.
DataExt Exist(DataExt const& x, DataExt const& n);

#endif
