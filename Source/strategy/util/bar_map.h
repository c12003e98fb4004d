// Bar-by-bar maps of one series, or of two side by side, with the marker test
// done first: a marker gives the marker at its own bar only, and each
// function keeps only its rule for one value (or one pair of values).
#ifndef FORMULA_STRATEGY_UTIL_BAR_MAP_H
#define FORMULA_STRATEGY_UTIL_BAR_MAP_H

#include <utility>
#include <vector>

#include "compiler/data_ext.h"
#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"

namespace bar_map {

// One output per element of x: the marker where x holds it, else rule(x[i]).
template <typename Rule>
DataExt MapBars(DataExt const& x, Rule rule) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out;
    out.reserve(in.size());
    for (double value : in) {
        out.push_back(values::IsNoValue(value) ? values::kNoValue : rule(value));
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
        bool const missing = values::IsNoValue(l) || values::IsNoValue(r);
        out.push_back(missing ? values::kNoValue : rule(l, r));
    }
    return DataExt(std::move(out));
}

// The same with one value on the right for every bar of a: the marker on
// every bar when that value is the marker.
template <typename Rule>
DataExt MapBarsWith(DataExt const& a, double b, Rule rule) {
    if (values::IsNoValue(b)) {
        return DataExt(std::vector<double>(a.getRawData().size(), values::kNoValue));
    }
    return MapBars(a, [&](double value) { return rule(value, b); });
}

}  // namespace bar_map

#endif
