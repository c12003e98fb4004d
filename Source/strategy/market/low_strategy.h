// The low price of every bar: BarStore's low column.
#ifndef FORMULA_STRATEGY_MARKET_LOW_STRATEGY_H
#define FORMULA_STRATEGY_MARKET_LOW_STRATEGY_H

#include "strategy/strategy.h"

class LowStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One text row's low price: the number "l" reads as, or "low" when "l" is
// empty or absent (0.0 when that is absent too). BarStore reads each row
// this way as it comes in; Low takes BarStore's column, and only tests call this.
double LowItem(Environment::Row const& row);
// One element per bar, never the no-value marker.
DataExt Low(BarStore const& bars);

#endif
