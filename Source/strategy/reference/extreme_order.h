// The two directions of the extreme functions: the highest (HHV, FINDHIGH,
// HOD, TOPRANGE) and the lowest (LLV, FINDLOW, LOD, LOWRANGE). Each is a pair
// of plain IEEE comparisons, so both are false whenever a NaN takes part.
#ifndef FORMULA_STRATEGY_REFERENCE_EXTREME_ORDER_H
#define FORMULA_STRATEGY_REFERENCE_EXTREME_ORDER_H

struct Higher {
    static constexpr bool kHighest = true;
    // a is strictly better than b.
    static bool Beats(double a, double b) { return a > b; }
    // a is at least as good as b.
    static bool AtLeast(double a, double b) { return a >= b; }
};

struct Lower {
    static constexpr bool kHighest = false;
    static bool Beats(double a, double b) { return a < b; }
    static bool AtLeast(double a, double b) { return a <= b; }
};

#endif
