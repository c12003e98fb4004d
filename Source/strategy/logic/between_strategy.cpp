/*
 * Tests whether values lie within two bounds, giving 1, 0 or the no-value marker per bar. Exec
 * picks the overload by the kind of the bounds: two numbers are ordered once for the whole series,
 * two series are ordered afresh at each bar.
 */
#include "strategy/logic/between_strategy.h"

#include <utility>

#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace {

// Lower and upper bound of the pair, whichever order it comes in.
double Lower(double a, double b) { return b < a ? b : a; }
double Upper(double a, double b) { return b > a ? b : a; }

// Both ends count as inside: with bounds 2 and 5, the values 2 and 5 give true.
bool Inside(double x, double lower, double upper) { return lower <= x && x <= upper; }

}  // namespace

DataExt Between(DataExt const& x, DataExt const& a, DataExt const& b) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& first = a.getRawData();
    std::vector<double> const& second = b.getRawData();
    std::size_t const length = R::CommonLength(in, first, second);
    std::vector<double> out;
    out.reserve(length);
    // Each bar by itself: no first-valid-bar rule.
    for (std::size_t i = 0; i < length; ++i) {
        // Tested before comparing, as otherwise a bar with a missing input would get a plain 1 or
        // 0.
        if (values::IsNoValue(in[i]) || values::IsNoValue(first[i]) || values::IsNoValue(second[i])) {
            out.push_back(values::kNoValue);
        } else {
            // Series bounds may change order from bar to bar; first 5 and second 2 give the range
            // 2 to 5, so 3 yields 1.
            double const lower = Lower(first[i], second[i]);
            double const upper = Upper(first[i], second[i]);
            out.push_back(R::Truth(Inside(in[i], lower, upper)));
        }
    }
    return DataExt(std::move(out));
}

DataExt Between(DataExt const& x, double a, double b) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out;
    out.reserve(in.size());
    double const lower = Lower(a, b);
    double const upper = Upper(a, b);
    // Constant bounds are checked once, outside the loop.
    bool const bound_missing = values::IsNoValue(a) || values::IsNoValue(b);
    for (double value : in) {
        if (bound_missing || values::IsNoValue(value)) {
            out.push_back(values::kNoValue);
        } else {
            out.push_back(R::Truth(Inside(value, lower, upper)));
        }
    }
    return DataExt(std::move(out));
}

DataExt BetweenStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args[1].isSingleNumberType() && args[2].isSingleNumberType()) {
        return Between(args[0], args[1].getSingleNumber(), args[2].getSingleNumber());
    }
    if (args[1].isListType() && args[2].isListType()) {
        return Between(args[0], args[1], args[2]);
    }
    // Reached when the bounds differ in kind or are neither numbers nor series.
    return DataExt();
}
