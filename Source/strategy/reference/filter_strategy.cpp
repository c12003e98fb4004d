#include "strategy/reference/filter_strategy.h"

#include <utility>

#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace {

// The walk both forms share over the bars [0, length): block_at(i) is the
// number of bars to block after a passing bar i.
template <typename BlockAt>
std::vector<double> Walk(std::vector<double> const& in, std::size_t length, BlockAt&& block_at) {
    std::vector<double> out(in.size(), 0.0);
    std::size_t const first = R::FirstValidBar(in, length);
    for (std::size_t i = 0; i < first && i < length; ++i) {
        out[i] = values::kNoValue;
    }
    int remaining = 0;
    for (std::size_t i = first; i < length; ++i) {
        if (remaining >= 1) {
            --remaining;
        } else if (values::IsTrue(in[i])) {
            out[i] = 1.0;
            remaining = block_at(i);
        }
    }
    return out;
}

}  // namespace

DataExt Filter(DataExt const& x, double n) {
    std::vector<double> const& in = x.getRawData();
    int const block = R::ToInt(n);
    return DataExt(Walk(in, in.size(), [&](std::size_t) { return block; }));
}

DataExt Filter(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& blocks = n.getRawData();
    return DataExt(Walk(in, R::CommonLength(in, blocks), [&](std::size_t i) { return R::ToInt(blocks[i]); }));
}

DataExt FilterStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    // Anything but a number, text and drawings included, is read as a
    // series (those hold none).
    if (args[1].isSingleNumberType()) {
        return Filter(args[0], args[1].getSingleNumber());
    }
    return Filter(args[0], args[1]);
}
