// What a value means to the evaluator and the built-in functions alike: the
// no-value marker and the truth tests.
#ifndef FORMULA_COMPILER_VALUES_H
#define FORMULA_COMPILER_VALUES_H

namespace values {

// A bar without a value. Only this exact value is missing: NaN is a value.
constexpr double kNoValue = -100000.0;
// True only for a value equal to kNoValue (false for NaN).
constexpr bool IsNoValue(double value) { return value == kNoValue; }
// The built-in functions' test: true when greater than 0.0. False for 0.0,
// -0.0, negatives, kNoValue and NaN.
constexpr bool IsTrue(double value) { return value > 0.0; }
// The "not at most 0.0" form some functions use: like IsTrue except that NaN
// is true.
constexpr bool IsNotAtMostZero(double value) { return !(value <= 0.0); }
// The formula's own And/Or operators: every value other than 0.0 (and -0.0)
// is true, NaN and kNoValue included.
constexpr bool IsNonZero(double value) { return value != 0.0; }

}  // namespace values

#endif
