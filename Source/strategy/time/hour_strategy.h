// HOUR: each bar's local hour plus one, 1 to 24: a bar at 09:30 gives 10
// (TIME counts the same hour as 9).
// Bars without a time add no element, so later bars move up one place.
#ifndef FORMULA_STRATEGY_TIME_HOUR_STRATEGY_H
#define FORMULA_STRATEGY_TIME_HOUR_STRATEGY_H

#include "strategy/strategy.h"

class HourStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One element per bar that has a time.
DataExt Hour(Environment const& env);

#endif
