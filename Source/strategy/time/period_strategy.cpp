/*
 * Converts the environment's one period to double and has WidenToBars spread it.
 */
#include "strategy/time/period_strategy.h"

#include "strategy/util/strategy_rules.h"

DataExt PeriodStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return DataExt(StrategyRules::WidenToBars(static_cast<double>(env.period), env));
}
