// PERIOD: the bar period in minutes, once per bar.
#ifndef FORMULA_STRATEGY_TIME_PERIOD_STRATEGY_H
#define FORMULA_STRATEGY_TIME_PERIOD_STRATEGY_H

#include "strategy/strategy.h"

class PeriodStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

#endif
