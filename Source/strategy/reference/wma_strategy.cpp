/*
 * Computes a linearly weighted average at each bar from the first valid one on, as a window's
 * weighted sum over the sum of its weights; Exec hands over both overloads, for a count N and a
 * series N.
 */
#include "strategy/reference/wma_strategy.h"

#include "compiler/values.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Wma(DataExt const& x, std::uint64_t n) {
    std::vector<double> const& in = x.getRawData();
    SeriesWalk walk(in);
    for (std::size_t i = walk.first; i < in.size(); ++i) {
        // n == 0 would divide 0 by 0: no value rather than NaN.
        if (n == 0 || !R::CountWindowFull(i, walk.first, n)) {
            walk.out.push_back(values::kNoValue);
            continue;
        }
        // Values 1, 2, 3 with n = 3 give (1*1 + 2*2 + 3*3) / (1 + 2 + 3) = 14 / 6.
        R::WeightedSum const sum = R::WindowWeightedSum(in, R::CountWindow(i, walk.first, n));
        walk.out.push_back(sum.weighted / sum.weights);
    }
    return walk.Result();
}

DataExt Wma(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& periods = n.getRawData();
    SeriesWalk walk(in);
    R::WeightedWindowSumCache sums(in);
    for (std::size_t i = walk.first; i < in.size(); ++i) {
        // Past the end of periods an empty window is used, so periods is not read out of range and
        // the output still covers every bar of x.
        R::Window const window =
            i < periods.size() ? R::SeriesWindow(i, walk.first, periods[i]) : R::Window{i + 1, i + 1};
        if (window.Empty()) {
            walk.out.push_back(values::kNoValue);
            continue;
        }
        R::WeightedSum const sum = sums.Sum(window);
        walk.out.push_back(sum.weighted / sum.weights);
    }
    return walk.Result();
}

DataExt WmaStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Wma, Wma);
}
