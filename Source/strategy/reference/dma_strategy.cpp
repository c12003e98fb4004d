#include "strategy/reference/dma_strategy.h"

#include "compiler/values.h"
#include "strategy/reference/recursive_average.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace {

// A weight that does not average: the marker, 1 or more, 0 or less. NaN
// averages (into NaN).
bool OutOfRange(double a) { return values::IsNoValue(a) || a >= 1.0 || a <= 0.0; }

// One bar after the first valid one: the output of the bar before, the value
// of this bar, and its weight.
double DmaStep(double previous, double value, double a) {
    if (OutOfRange(a) || values::IsNoValue(previous)) {
        return value;
    }
    double const counted = values::IsNoValue(value) ? 0.0 : value;
    return (1.0 - a) * previous + counted * a;
}

}  // namespace

DataExt Dma(DataExt const& x, double a) {
    std::vector<double> const& in = x.getRawData();
    return recursive_average::FromPrevious(in, in.size(), [a](std::size_t, double previous, double value) {
        return DmaStep(previous, value, a);
    });
}

DataExt Dma(DataExt const& x, DataExt const& a) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& weights = a.getRawData();
    return recursive_average::FromPrevious(
        in, R::CommonLength(in, weights),
        [&weights](std::size_t i, double previous, double value) { return DmaStep(previous, value, weights[i]); });
}

DataExt DmaStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecNumberOrSeries(args, Dma, Dma);
}
