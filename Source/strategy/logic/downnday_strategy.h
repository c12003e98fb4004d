// DOWNNDAY(X,N): 1 at each bar that ends a run of at least N strict falls of
// X in a row, else 0. X is compared as plain numbers: the marker is a price
// like any other here.
#ifndef FORMULA_STRATEGY_LOGIC_DOWNNDAY_STRATEGY_H
#define FORMULA_STRATEGY_LOGIC_DOWNNDAY_STRATEGY_H

#include "strategy/strategy.h"

class DownNDayStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Constant form: as long as x; n keeps its fraction (2.5 needs three falls).
DataExt DownNDay(DataExt const& x, double n);
// Series form: as long as x; bars from n's length on stay 0.
DataExt DownNDay(DataExt const& x, DataExt const& n);

#endif
