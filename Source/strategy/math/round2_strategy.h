// ROUND2(X,N): X rounded to N decimals, halves toward plus infinity (-1.25
// to one decimal gives -1.2). A number N is truncated to a count of
// decimals, a series N is rounded up at each bar.
#ifndef FORMULA_STRATEGY_MATH_ROUND2_STRATEGY_H
#define FORMULA_STRATEGY_MATH_ROUND2_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class Round2Strategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Every bar of x rounded to `decimals`; the marker where x holds it.
DataExt Round2(DataExt const& x, std::uint64_t decimals);
// Every bar both have, with the decimals of bar i taken from n[i]: the
// smallest whole number not below it when above 0, else 0 (NaN too); the
// marker where either holds it.
DataExt Round2(DataExt const& x, DataExt const& n);
// One value with `decimals` scalings by ten: the whole part below x, plus the
// fraction scaled up, rounded with floor(f + 0.5) and scaled back down.
// Counts past kMaxRound2Decimals act as that many.
double Round2Item(double x, std::uint64_t decimals);

// From about 632 scalings on every nonzero fraction has overflowed to
// infinity, so a larger count gives the same result bit for bit; the cap
// keeps a huge count from looping for ever.
constexpr std::uint64_t kMaxRound2Decimals = 1024;

#endif
