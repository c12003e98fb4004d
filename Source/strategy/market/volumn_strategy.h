// The volume of every bar: "v", else "vol" when "v" is empty.
#ifndef FORMULA_STRATEGY_MARKET_VOLUMN_STRATEGY_H
#define FORMULA_STRATEGY_MARKET_VOLUMN_STRATEGY_H

#include "strategy/strategy.h"

class VolumnStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One row's volume; 0.0 when absent, empty or not a number.
double VolumnItem(Environment::Row const& row);
// One element per bar, never the no-value marker.
DataExt Volumn(BarStore const& bars);

#endif
