// ZTPRICE(X,R): X raised by the fraction R at each bar (X + X * R), in full
// double precision: no price step is applied.
#ifndef FORMULA_STRATEGY_REFERENCE_ZTPRICE_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_ZTPRICE_STRATEGY_H

#include "strategy/strategy.h"

class ZtPriceStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// As long as x; the marker where x is the marker, and everywhere when r is.
DataExt ZtPrice(DataExt const& x, double r);
// As long as the shorter of x and r; the marker where either is the marker.
DataExt ZtPrice(DataExt const& x, DataExt const& r);

#endif
