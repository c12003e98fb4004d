// DAY: each bar's local day of the month, 1 to 31.
// Bars without a time add no element, so later bars move up one place.
#ifndef FORMULA_STRATEGY_TIME_DAY_STRATEGY_H
#define FORMULA_STRATEGY_TIME_DAY_STRATEGY_H

#include "strategy/strategy.h"

class DayStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One element per bar that has a time.
DataExt Day(Environment const& env);

#endif
