// BARSCOUNT(X): how many bars lie between X's first valid bar and each bar.
#ifndef FORMULA_STRATEGY_REFERENCE_BARSCOUNT_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_BARSCOUNT_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class BarsCountStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// The marker before the first valid bar f, then i - f; later markers do not
// interrupt the count.
DataExt BarsCount(DataExt const& x);

#endif
