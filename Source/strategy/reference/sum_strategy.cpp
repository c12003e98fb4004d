#include "strategy/reference/sum_strategy.h"

#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Sum(DataExt const& x, std::uint64_t n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out;
    out.reserve(in.size());
    double sum = 0.0;
    if (n == 0) {
        // No first valid bar is kept here: every marker bar stays a marker.
        for (double value : in) {
            if (R::IsNoValue(value)) {
                out.push_back(R::kNoValue);
                continue;
            }
            sum += value;
            out.push_back(sum);
        }
        return DataExt(std::move(out));
    }
    std::size_t const first = R::AppendLeadingNoValue(in, in.size(), out);
    // Add the new bar, then drop the one that left: the order the results
    // depend on (a NaN once added stays in the sum).
    for (std::size_t i = first; i < in.size(); ++i) {
        if (!R::IsNoValue(in[i])) {
            sum += in[i];
        }
        if (!R::CountWindowFull(i, first, n)) {
            out.push_back(R::kNoValue);
            continue;
        }
        if (i - first >= n) {
            double const leaving = in[i - static_cast<std::size_t>(n)];
            if (!R::IsNoValue(leaving)) {
                sum -= leaving;
            }
        }
        out.push_back(sum);
    }
    return DataExt(std::move(out));
}

DataExt Sum(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& periods = n.getRawData();
    std::size_t const length = R::CommonLength(in, periods);
    std::vector<double> out;
    out.reserve(length);
    std::size_t const first = R::AppendLeadingNoValue(in, length, out);
    R::WindowSumCache sums(in);
    for (std::size_t i = first; i < length; ++i) {
        // An empty window sums to 0.
        out.push_back(sums.Sum(R::SeriesWindow(i, first, periods[i])));
    }
    return DataExt(std::move(out));
}

DataExt SumStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.size() < 2) {
        return DataExt();
    }
    DataExt const& x = args[0];
    return R::CountOrSeries(
        args[1], [&](std::uint64_t n) { return Sum(x, n); }, [&](DataExt const& n) { return Sum(x, n); });
}
