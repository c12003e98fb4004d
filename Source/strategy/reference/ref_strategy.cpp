/*
 * Both forms of Ref map each bar through ValueBack; the series form first turns n[i] into an
 * offset with ReferenceOffset, while the count form passes its count on unchanged.
 */
#include "strategy/reference/ref_strategy.h"

#include "compiler/values.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

std::uint64_t ReferenceOffset(double n) {
    // !(n >= 0) also catches NaN.
    return !(n >= 0.0) ? 0 : R::ToCount(n);
}

double ValueBack(std::vector<double> const& in, std::size_t i, std::uint64_t k) {
    // Comparing before subtracting keeps the unsigned index from wrapping: at i = 2, k = 3 gives
    // the marker and k = 2 reads in[0].
    return i < k ? values::kNoValue : in[i - static_cast<std::size_t>(k)];
}

DataExt Ref(DataExt const& x, std::uint64_t n) {
    std::vector<double> const& in = x.getRawData();
    return SeriesWalk::Map(in.size(), [&](std::size_t i) { return ValueBack(in, i, n); });
}

DataExt Ref(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& offsets = n.getRawData();
    return SeriesWalk::Map(R::CommonLength(in, offsets),
                           [&](std::size_t i) { return ValueBack(in, i, ReferenceOffset(offsets[i])); });
}

DataExt RefStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Ref, Ref);
}
