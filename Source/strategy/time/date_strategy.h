// DATE: each bar's local date as (year - 1900) * 10000 + month * 100 + day,
// so 2021-08-02 is 1210802 and 1999-12-31 is 991231.
// Bars without a time add no element, so later bars move up one place.
#ifndef FORMULA_STRATEGY_TIME_DATE_STRATEGY_H
#define FORMULA_STRATEGY_TIME_DATE_STRATEGY_H

#include "strategy/strategy.h"

class DateStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One element per bar that has a time.
DataExt Date(Environment const& env);

#endif
