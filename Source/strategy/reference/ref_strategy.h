// REF(X,N): the value X had N bars earlier; the marker where that bar lies
// before the series.
#ifndef FORMULA_STRATEGY_REFERENCE_REF_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_REF_STRATEGY_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "strategy/strategy.h"

class RefStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: as long as x; n == 0 copies x, and a count from a negative
// number (near 2^64) gives markers only.
DataExt Ref(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; n[i] below 0, NaN or the
// marker looks back 0 bars.
DataExt Ref(DataExt const& x, DataExt const& n);

// The offset a series form reads from n[i]: negative values, NaN and the
// marker give 0; the rest truncates to a count.
std::uint64_t ReferenceOffset(double n);
// in[i - k], or the marker when that bar lies before the series.
double ValueBack(std::vector<double> const& in, std::size_t i, std::uint64_t k);

#endif
