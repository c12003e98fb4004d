// WEEKDAY: each bar's local day of the week, Monday 1 to Saturday 6 and
// Sunday 7.
// Bars without a time add no element, so later bars move up one place.
#ifndef FORMULA_STRATEGY_TIME_WEEKDAY_STRATEGY_H
#define FORMULA_STRATEGY_TIME_WEEKDAY_STRATEGY_H

#include "strategy/strategy.h"

class WeekdayStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One element per bar that has a time.
DataExt Weekday(Environment const& env);

#endif
