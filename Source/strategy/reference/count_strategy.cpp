#include "strategy/reference/count_strategy.h"

#include "compiler/values.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Count(DataExt const& x, std::uint64_t n) {
    std::vector<double> const& in = x.getRawData();
    if (n != 0) {
        return SeriesWalk::TrailingTrue(in, n, [](std::uint64_t count) { return static_cast<double>(count); });
    }
    SeriesWalk walk(in);
    std::size_t count = 0;
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        count += values::IsTrue(in[i]) ? 1 : 0;
        walk.out.push_back(static_cast<double>(count));
    }
    return walk.Result();
}

DataExt Count2(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& lengths = n.getRawData();
    SeriesWalk walk(in, R::CommonLength(in, lengths));
    if (walk.first == walk.length) {
        return walk.Result();
    }
    // true_before[j]: the true bars among 0 .. j-1. Bars before the first
    // valid one are markers, never true, so counting from bar 0 and from the
    // first valid bar agree; a count of whole bars is exact, so a difference
    // of two of them is the window's count taken afresh.
    std::vector<std::size_t> true_before(walk.length + 1, 0);
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        true_before[i + 1] = true_before[i] + (values::IsTrue(in[i]) ? 1 : 0);
    }
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        double const period = lengths[i];
        std::uint64_t const bars = period > 0.0 ? R::ToCount(period) : 0;
        // bars > i: the window reaches back before bar 0 and is cut there.
        std::size_t const begin = bars == 0 || bars > i ? 0 : i + 1 - static_cast<std::size_t>(bars);
        walk.out.push_back(static_cast<double>(true_before[i + 1] - true_before[begin]));
    }
    return walk.Result();
}

DataExt CountStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Count, Count2);
}
