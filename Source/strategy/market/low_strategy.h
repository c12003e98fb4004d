// The low price of every bar: "l", else "low" when "l" is empty.
#ifndef FORMULA_STRATEGY_MARKET_LOW_STRATEGY_H
#define FORMULA_STRATEGY_MARKET_LOW_STRATEGY_H

#include "strategy/strategy.h"

class LowStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One row's low price; 0.0 when absent, empty or not a number.
double LowItem(Environment::Row const& row);
// One element per bar, never the no-value marker.
DataExt Low(BarStore const& bars);

#endif
