// RAND(N): a pseudo-random whole number from 1 to |N|, from the C library's
// rand, never seeded, so every call in the process continues one sequence.
// A number N is drawn from once and repeated on every bar; a series N draws
// afresh at every bar that is not the marker.
#ifndef FORMULA_STRATEGY_MATH_RAND_STRATEGY_H
#define FORMULA_STRATEGY_MATH_RAND_STRATEGY_H

#include "strategy/strategy.h"

class RandStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One draw, made even with no bars, repeated once per bar.
DataExt Rand(DataExt const& n, Environment const& env);
// One draw per bar of n that is not the marker, in bar order; the marker bar
// takes none.
DataExt Rand(DataExt const& n);
// The value of the draw r for the bound n: r mod n + 1 with n truncated
// toward zero to an int. The marker when that int is 0 (-1 < n < 1) or n
// has none (NaN, infinite, outside the int range).
double RandItem(int r, double n);

#endif
