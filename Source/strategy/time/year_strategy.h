// YEAR: each bar's local year (2021).
// Bars without a time add no element, so later bars move up one place.
#ifndef FORMULA_STRATEGY_TIME_YEAR_STRATEGY_H
#define FORMULA_STRATEGY_TIME_YEAR_STRATEGY_H

#include "strategy/strategy.h"

class YearStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One element per bar that has a time.
DataExt Year(Environment const& env);

#endif
