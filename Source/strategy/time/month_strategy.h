// MONTH: each bar's local month, 1 to 12.
// Bars without a time add no element, so later bars move up one place.
#ifndef FORMULA_STRATEGY_TIME_MONTH_STRATEGY_H
#define FORMULA_STRATEGY_TIME_MONTH_STRATEGY_H

#include "strategy/strategy.h"

class MonthStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One element per bar that has a time.
DataExt Month(Environment const& env);

#endif
