// The close price of every bar: BarStore's close column.
#ifndef FORMULA_STRATEGY_MARKET_CLOSE_STRATEGY_H
#define FORMULA_STRATEGY_MARKET_CLOSE_STRATEGY_H

#include "strategy/strategy.h"

class CloseStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One text row's close price: the number "c" reads as, or "close" when "c" is
// empty or absent (0.0 when that is absent too). BarStore reads each row
// this way as it comes in; Close takes BarStore's column, and only tests call this.
double CloseItem(Environment::Row const& row);
// One element per bar, never the no-value marker.
DataExt Close(BarStore const& bars);

#endif
