// TOTALBARSCOUNT(X): the length of X at every one of its elements. Only the
// length of X matters.
#ifndef FORMULA_STRATEGY_REFERENCE_TOTALBARSCOUNT_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_TOTALBARSCOUNT_STRATEGY_H

#include "strategy/strategy.h"

class TotalBarsCountStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

DataExt TotalBarsCount(DataExt const& x);

#endif
