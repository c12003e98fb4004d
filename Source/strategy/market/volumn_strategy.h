// The volume of every bar: BarStore's volume column.
#ifndef FORMULA_STRATEGY_MARKET_VOLUMN_STRATEGY_H
#define FORMULA_STRATEGY_MARKET_VOLUMN_STRATEGY_H

#include "strategy/strategy.h"

class VolumnStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One text row's volume: the number "v" reads as, or "vol" when "v" is
// empty or absent (0.0 when that is absent too). BarStore reads each row
// this way as it comes in; Volumn takes BarStore's column, and only tests call this.
double VolumnItem(Environment::Row const& row);
// One element per bar, never the no-value marker.
DataExt Volumn(BarStore const& bars);

#endif
