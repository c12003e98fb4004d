/*
 * Sums X over a window, leaving nonzero counts and the series form to window_sum; only a count of
 * 0 is summed here, in a single pass that never drops a bar.
 */
#include "strategy/reference/sum_strategy.h"

#include <utility>

#include "compiler/values.h"
#include "strategy/reference/window_sum.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Sum(DataExt const& x, std::uint64_t n) {
    std::vector<double> const& in = x.getRawData();
    if (n != 0) {
        return window_sum::ByCount(in, n, [](double total) { return total; });
    }
    // No first valid bar is kept here: every marker bar stays a marker.
    std::vector<double> out;
    out.reserve(in.size());
    double sum = 0.0;
    for (double value : in) {
        // Skipping a marker leaves the sum as it was, so the total carries over the gap: 1,
        // marker, 2 gives 1, marker, 3.
        if (values::IsNoValue(value)) {
            out.push_back(values::kNoValue);
            continue;
        }
        sum += value;
        out.push_back(sum);
    }
    return DataExt(std::move(out));
}

DataExt Sum(DataExt const& x, DataExt const& n) {
    return window_sum::BySeries(x.getRawData(), n.getRawData(), [](double total, R::Window) { return total; });
}

DataExt SumStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Sum, Sum);
}
