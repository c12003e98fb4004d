// UPNDAY(X,N): 1 at each bar that ends a run of at least N strict rises of X
// in a row, else 0. X is compared as plain numbers: the marker is a value
// like any other here, and the result has no marker.
#ifndef FORMULA_STRATEGY_LOGIC_UPNDAY_STRATEGY_H
#define FORMULA_STRATEGY_LOGIC_UPNDAY_STRATEGY_H

#include "strategy/strategy.h"

class UpNDayStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Constant form: as long as x; n keeps its fraction (2.5 needs three rises).
DataExt UpNDay(DataExt const& x, double n);
// Series form: as long as x; bars from n's length on stay 0.
DataExt UpNDay(DataExt const& x, DataExt const& n);

#endif
