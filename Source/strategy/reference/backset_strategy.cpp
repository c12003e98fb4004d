#include "strategy/reference/backset_strategy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace {

// How many bars a true bar i marks, itself included: the k = 0, 1, ... with
// k < span, cut at bar 0. 0 for a span of 0 or below, or NaN.
std::size_t Marked(std::size_t i, double span) {
    if (!(span > 0.0)) {
        return 0;
    }
    double const bars = static_cast<double>(i) + 1.0;
    return span >= bars ? i + 1 : static_cast<std::size_t>(std::ceil(span));
}

// span_at(i) is read only at true bars from the first valid bar on. A bar
// is 1 when some true bar at or after it reaches back to it, so one walk from
// the last bar back, keeping the lowest bar reached so far, writes each bar
// once however long and however many the spans are.
template <typename SpanAt>
std::vector<double> Walk(std::vector<double> const& in, SpanAt&& span_at) {
    std::vector<double> out(in.size(), 0.0);
    std::size_t const first = R::FirstValidBar(in);
    std::size_t reach = in.size();  // the lowest bar a later true bar marks
    for (std::size_t j = in.size(); j-- > 0;) {
        if (j >= first && values::IsTrue(in[j])) {
            std::size_t const count = Marked(j, span_at(j));
            if (count > 0) {
                reach = std::min(reach, j + 1 - count);
            }
        }
        if (reach <= j) {
            out[j] = 1.0;
        } else if (j < first) {
            out[j] = values::kNoValue;
        }
    }
    return out;
}

}  // namespace

DataExt BackSet(DataExt const& x, double n) {
    return DataExt(Walk(x.getRawData(), [&](std::size_t) { return n; }));
}

DataExt BackSet(DataExt const& x, DataExt const& n) {
    std::vector<double> const& spans = n.getRawData();
    // A true bar past the end of n marks nothing, as a span of 0 would.
    return DataExt(Walk(x.getRawData(), [&](std::size_t i) { return i < spans.size() ? spans[i] : 0.0; }));
}

DataExt BackSetStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    // Anything but a number, text and drawings included, is read as a
    // series (those hold none).
    if (args[1].isSingleNumberType()) {
        return BackSet(args[0], args[1].getSingleNumber());
    }
    return BackSet(args[0], args[1]);
}
