// CURRBARSCOUNT(X): how many elements of X follow each one: n - 1 on the
// first, 0 on the last. Only the length of X matters.
#ifndef FORMULA_STRATEGY_REFERENCE_CURRBARSCOUNT_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_CURRBARSCOUNT_STRATEGY_H

#include "strategy/strategy.h"

class CurrBarsCountStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

DataExt CurrBarsCount(DataExt const& x);

#endif
