// TIME: each bar's local time of day as hour * 10000 + minute * 100 + second
// with the hour 0 to 23 (09:30:05 is 93005); nothing at all for a period of a
// day or longer.
// Bars without a time add no element, so later bars move up one place.
#ifndef FORMULA_STRATEGY_TIME_TIME_STRATEGY_H
#define FORMULA_STRATEGY_TIME_TIME_STRATEGY_H

#include "strategy/strategy.h"

class TimeStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One element per bar that has a time.
DataExt Time(Environment const& env);

#endif
