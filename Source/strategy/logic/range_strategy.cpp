/*
 * Tests each bar of x against two bounds through Between, which looks for the marker before it
 * compares. Exec uses the number form for two numbers and the series form otherwise, widening a
 * lone number first; other pairings end in a default DataExt.
 */
#include "strategy/logic/range_strategy.h"

#include <utility>

#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace {

double Between(double x, double a, double b) {
    // The marker is itself a number, -100000, so without this test a marker in a would pass as a
    // very low bound and x = 5 could give 1.
    if (values::IsNoValue(x) || values::IsNoValue(a) || values::IsNoValue(b)) {
        return values::kNoValue;
    }
    return R::Truth(a < x && x < b);
}

}  // namespace

DataExt Range(DataExt const& x, double a, double b) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out;
    out.reserve(in.size());
    for (double value : in) {
        out.push_back(Between(value, a, b));
    }
    return DataExt(std::move(out));
}

DataExt Range(DataExt const& x, DataExt const& a, DataExt const& b) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& low = a.getRawData();
    std::vector<double> const& high = b.getRawData();
    std::vector<double> out(in.size(), 0.0);
    std::size_t const length = R::CommonLength(in, low, high);
    for (std::size_t i = 0; i < length; ++i) {
        out[i] = Between(in[i], low[i], high[i]);
    }
    return DataExt(std::move(out));
}

DataExt RangeStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    DataExt const& x = args[0];
    DataExt& a = args[1];
    DataExt& b = args[2];
    if (a.isSingleNumberType() && b.isSingleNumberType()) {
        return Range(x, a.getSingleNumber(), b.getSingleNumber());
    }
    // A number beside a series bound is repeated once per bar of x; a text
    // or drawing bound has no number to repeat.
    bool const mixed = (a.isSingleNumberType() && b.isListType()) || (a.isListType() && b.isSingleNumberType());
    if (!(a.isListType() && b.isListType()) && !mixed) {
        return DataExt();
    }
    // The count comes from x, so a widened bound cannot shorten the common length and leave later
    // bars at 0.
    std::size_t const bars = x.getRawData().size();
    R::WidenNumber(a, bars);
    R::WidenNumber(b, bars);
    return Range(x, a, b);
}
