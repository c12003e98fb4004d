#include "strategy/reference/refx_strategy.h"

#include "compiler/values.h"
#include "strategy/reference/ref_strategy.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace {

// x[i + k], or the marker when that bar is past the end; no index wraps.
double Ahead(std::vector<double> const& in, std::size_t i, std::uint64_t k) {
    return k < in.size() - i ? in[i + static_cast<std::size_t>(k)] : values::kNoValue;
}

}  // namespace

DataExt Refx(DataExt const& x, std::uint64_t n) {
    std::vector<double> const& in = x.getRawData();
    // A count of 2^63 or more came from a negative number (or from one below
    // -2^63, or NaN): it looks back by its distance below 2^64, as adding it
    // modulo 2^64 would, and a bar before the series gives the marker.
    bool const back = n >= (std::uint64_t{1} << 63);
    std::uint64_t const distance = back ? ~n + 1 : n;
    return SeriesWalk::Map(in.size(),
                           [&](std::size_t i) { return back ? ValueBack(in, i, distance) : Ahead(in, i, distance); });
}

DataExt Refx(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& offsets = n.getRawData();
    return SeriesWalk::Map(R::CommonLength(in, offsets),
                           [&](std::size_t i) { return Ahead(in, i, ReferenceOffset(offsets[i])); });
}

DataExt RefxStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Refx, Refx);
}
