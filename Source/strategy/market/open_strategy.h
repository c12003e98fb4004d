// The open price of every bar: "o", else "open" when "o" is empty.
#ifndef FORMULA_STRATEGY_MARKET_OPEN_STRATEGY_H
#define FORMULA_STRATEGY_MARKET_OPEN_STRATEGY_H

#include "strategy/strategy.h"

class OpenStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One row's open price; 0.0 when absent, empty or not a number.
double OpenItem(Environment::Row const& row);
// One element per bar, never the no-value marker.
DataExt Open(BarStore const& bars);

#endif
