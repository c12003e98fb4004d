// BARPOS: each bar's position, 0 for the oldest.
#ifndef FORMULA_STRATEGY_TIME_BARPOS_STRATEGY_H
#define FORMULA_STRATEGY_TIME_BARPOS_STRATEGY_H

#include "strategy/strategy.h"

class BarPosStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// 0, 1, ..., one element per bar.
DataExt BarPos(Environment const& env);

#endif
