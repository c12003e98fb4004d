// MINUTE: each bar's local minute, 0 to 59; nothing at all for a period of a
// day or longer.
// Bars without a time add no element, so later bars move up one place.
#ifndef FORMULA_STRATEGY_TIME_MINUTE_STRATEGY_H
#define FORMULA_STRATEGY_TIME_MINUTE_STRATEGY_H

#include "strategy/strategy.h"

class MinuteStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One element per bar that has a time.
DataExt Minute(Environment const& env);

#endif
