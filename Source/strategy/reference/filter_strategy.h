// FILTER(X,N): 1 on a true bar of X, then 0 for the next N bars whatever X
// holds, so a signal cannot repeat within N bars.
#ifndef FORMULA_STRATEGY_REFERENCE_FILTER_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_FILTER_STRATEGY_H

#include "strategy/strategy.h"

class FilterStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Number form: as long as x; N is taken as an int (NaN and values outside
// the int range block nothing, as does anything below 1).
DataExt Filter(DataExt const& x, double n);
// Series form: as long as x, filled only while both x and n have bars (the
// rest stays 0.0, leading markers included). The block starts with n[i] of
// the passing bar; later bars' n do not change it.
DataExt Filter(DataExt const& x, DataExt const& n);

#endif
