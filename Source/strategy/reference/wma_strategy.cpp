#include "strategy/reference/wma_strategy.h"

#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Wma(DataExt const& x, std::uint64_t n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out;
    out.reserve(in.size());
    std::size_t const first = R::AppendLeadingNoValue(in, in.size(), out);
    for (std::size_t i = first; i < in.size(); ++i) {
        // n == 0 would divide 0 by 0: no value rather than NaN.
        if (n == 0 || !R::CountWindowFull(i, first, n)) {
            out.push_back(R::kNoValue);
            continue;
        }
        R::WeightedSum const sum = R::WindowWeightedSum(in, R::CountWindow(i, first, n));
        out.push_back(sum.weighted / sum.weights);
    }
    return DataExt(std::move(out));
}

DataExt Wma(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& periods = n.getRawData();
    std::vector<double> out;
    out.reserve(in.size());
    std::size_t const first = R::AppendLeadingNoValue(in, in.size(), out);
    R::WeightedWindowSumCache sums(in);
    for (std::size_t i = first; i < in.size(); ++i) {
        R::Window const window =
            i < periods.size() ? R::SeriesWindow(i, first, periods[i]) : R::Window{i + 1, i + 1};
        if (window.Empty()) {
            out.push_back(R::kNoValue);
            continue;
        }
        R::WeightedSum const sum = sums.Sum(window);
        out.push_back(sum.weighted / sum.weights);
    }
    return DataExt(std::move(out));
}

DataExt WmaStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.size() < 2) {
        return DataExt();
    }
    DataExt const& x = args[0];
    return R::CountOrSeries(
        args[1], [&](std::uint64_t n) { return Wma(x, n); }, [&](DataExt const& n) { return Wma(x, n); });
}
