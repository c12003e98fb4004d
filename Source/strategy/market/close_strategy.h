// The close price of every bar: "c", else "close" when "c" is empty.
#ifndef FORMULA_STRATEGY_MARKET_CLOSE_STRATEGY_H
#define FORMULA_STRATEGY_MARKET_CLOSE_STRATEGY_H

#include "strategy/strategy.h"

class CloseStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One row's close price; 0.0 when absent, empty or not a number.
double CloseItem(Environment::Row const& row);
// One element per bar, never the no-value marker.
DataExt Close(BarStore const& bars);

#endif
