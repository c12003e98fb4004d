#include "strategy/reference/ref_strategy.h"

#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

std::uint64_t ReferenceOffset(double n) {
    // !(n >= 0) also catches NaN.
    return !(n >= 0.0) ? 0 : R::ToCount(n);
}

namespace {

double Back(std::vector<double> const& in, std::size_t i, std::uint64_t k) {
    return i < k ? R::kNoValue : in[i - static_cast<std::size_t>(k)];
}

}  // namespace

DataExt Ref(DataExt const& x, std::uint64_t n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        out.push_back(Back(in, i, n));
    }
    return DataExt(std::move(out));
}

DataExt Ref(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& offsets = n.getRawData();
    std::size_t const length = R::CommonLength(in, offsets);
    std::vector<double> out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        out.push_back(Back(in, i, ReferenceOffset(offsets[i])));
    }
    return DataExt(std::move(out));
}

DataExt RefStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.size() < 2) {
        return DataExt();
    }
    DataExt const& x = args[0];
    return R::CountOrSeries(
        args[1], [&](std::uint64_t n) { return Ref(x, n); }, [&](DataExt const& n) { return Ref(x, n); });
}
