// REFX(X,N): the value X has N bars later; the marker where that bar lies
// past the series.
#ifndef FORMULA_STRATEGY_REFERENCE_REFX_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_REFX_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class RefxStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: as long as x; n == 0 copies x. A count 2^64 - k, what a
// negative number -k becomes, looks k bars back: REFX(X,-k) is REF(X,k).
DataExt Refx(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; n[i] below 0, NaN or the
// marker looks ahead 0 bars, and a bar past the series gives the marker
// however large n[i] is.
DataExt Refx(DataExt const& x, DataExt const& n);

#endif
