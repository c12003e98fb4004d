// ISLASTBAR: 1 on the last bar, 0 elsewhere; empty with no bars.
#ifndef FORMULA_STRATEGY_REFERENCE_ISLASTBAR_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_ISLASTBAR_STRATEGY_H

#include "strategy/strategy.h"

class IsLastBarStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

#endif
