// The high price of every bar: BarStore's high column.
#ifndef FORMULA_STRATEGY_MARKET_HIGH_STRATEGY_H
#define FORMULA_STRATEGY_MARKET_HIGH_STRATEGY_H

#include "strategy/strategy.h"

class HighStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One text row's high price: the number "h" reads as, or "high" when "h" is
// empty or absent (0.0 when that is absent too). BarStore reads each row
// this way as it comes in; High takes BarStore's column, and only tests call this.
double HighItem(Environment::Row const& row);
// One element per bar, never the no-value marker.
DataExt High(BarStore const& bars);

#endif
