// What the per-bar math functions share: the bar-by-bar mapping of one
// series, or of two series side by side, with the marker test done first,
// and the Exec that widens number arguments over the bars before mapping.
// Each function keeps only its rule for one value (or one pair of values).
// No bar looks at any other bar: a marker gives the marker at its own bar
// only.
#ifndef FORMULA_STRATEGY_MATH_MATH_RULES_H
#define FORMULA_STRATEGY_MATH_MATH_RULES_H

#include <utility>
#include <vector>

#include "compiler/data_ext.h"
#include "compiler/environment.h"
#include "strategy/util/strategy_rules.h"

namespace math_rules {

using Worker1 = DataExt (*)(DataExt const&);
using Worker2 = DataExt (*)(DataExt const&, DataExt const&);

// One output per element of x: the marker where x holds it, else rule(x[i]).
template <typename Rule>
DataExt MapBars(DataExt const& x, Rule rule) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out;
    out.reserve(in.size());
    for (double value : in) {
        out.push_back(StrategyRules::IsNoValue(value) ? StrategyRules::kNoValue : rule(value));
    }
    return DataExt(std::move(out));
}

// One output per bar that both a and b have: the marker where either holds
// it, else rule(a[i], b[i]).
template <typename Rule>
DataExt MapBarPairs(DataExt const& a, DataExt const& b, Rule rule) {
    std::vector<double> const& left = a.getRawData();
    std::vector<double> const& right = b.getRawData();
    std::size_t const length = StrategyRules::CommonLength(left, right);
    std::vector<double> out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        double const l = left[i];
        double const r = right[i];
        bool const missing = StrategyRules::IsNoValue(l) || StrategyRules::IsNoValue(r);
        out.push_back(missing ? StrategyRules::kNoValue : rule(l, r));
    }
    return DataExt(std::move(out));
}

// The same with one value on the right for every bar of a: the marker on
// every bar when that value is the marker.
template <typename Rule>
DataExt MapBarsWith(DataExt const& a, double b, Rule rule) {
    if (StrategyRules::IsNoValue(b)) {
        return DataExt(std::vector<double>(a.getRawData().size(), StrategyRules::kNoValue));
    }
    return MapBars(a, [&](double value) { return rule(value, b); });
}

// Exec of a one-argument function: a number is repeated once per bar, any
// other kind goes to the worker as it is (a text or drawing has no bars).
DataExt Exec1(std::vector<DataExt>& args, Environment const& env, Worker1 worker);
// Exec of a two-argument function that widens both sides the same way.
DataExt Exec2(std::vector<DataExt>& args, Environment const& env, Worker2 worker);

// Whether x truncated toward zero fits a signed 32-bit int (false for NaN
// and the infinities): only then does StrategyRules::ToInt give its
// truncation rather than its INT_MIN stand-in.
inline bool FitsInt(double x) { return x > -2147483649.0 && x < 2147483648.0; }

}  // namespace math_rules

#endif
