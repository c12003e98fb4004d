// The high price of every bar: "h", else "high" when "h" is empty.
#ifndef FORMULA_STRATEGY_MARKET_HIGH_STRATEGY_H
#define FORMULA_STRATEGY_MARKET_HIGH_STRATEGY_H

#include "strategy/strategy.h"

class HighStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One row's high price; 0.0 when absent, empty or not a number.
double HighItem(Environment::Row const& row);
// One element per bar, never the no-value marker.
DataExt High(BarStore const& bars);

#endif
