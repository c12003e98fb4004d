// The open price of every bar: BarStore's open column.
#ifndef FORMULA_STRATEGY_MARKET_OPEN_STRATEGY_H
#define FORMULA_STRATEGY_MARKET_OPEN_STRATEGY_H

#include "strategy/strategy.h"

class OpenStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One text row's open price: the number "o" reads as, or "open" when "o" is
// empty or absent (0.0 when that is absent too). BarStore reads each row
// this way as it comes in; Open takes BarStore's column, and only tests call this.
double OpenItem(Environment::Row const& row);
// One element per bar, never the no-value marker.
DataExt Open(BarStore const& bars);

#endif
