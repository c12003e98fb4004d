// CONST(X): the last element of X at every one of its elements, whatever it
// holds (the marker and NaN included).
#ifndef FORMULA_STRATEGY_REFERENCE_CONST_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_CONST_STRATEGY_H

#include "strategy/strategy.h"

class ConstStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

DataExt Const(DataExt const& x);

#endif
