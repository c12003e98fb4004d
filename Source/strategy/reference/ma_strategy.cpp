#include "strategy/reference/ma_strategy.h"

#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Ma(DataExt const& x, std::uint64_t n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out;
    if (n == 0 || in.empty()) {
        return DataExt(std::move(out));
    }
    out.reserve(in.size());
    std::size_t const first = R::AppendLeadingNoValue(in, in.size(), out);
    double const divisor = static_cast<double>(n);
    // Add the new bar, drop the one that left, then divide: the order the
    // results depend on (a NaN once added stays in the sum).
    double sum = 0.0;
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
        out.push_back(sum / divisor);
    }
    return DataExt(std::move(out));
}

DataExt Ma(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& periods = n.getRawData();
    std::size_t const length = R::CommonLength(in, periods);
    std::vector<double> out;
    out.reserve(length);
    std::size_t const first = R::AppendLeadingNoValue(in, length, out);
    R::WindowSumCache sums(in);
    for (std::size_t i = first; i < length; ++i) {
        R::Window const window = R::SeriesWindow(i, first, periods[i]);
        if (window.Empty()) {
            out.push_back(R::kNoValue);
        } else {
            out.push_back(sums.Sum(window) / static_cast<double>(window.Length()));
        }
    }
    return DataExt(std::move(out));
}

DataExt MaStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.size() < 2) {
        return DataExt();
    }
    DataExt const& x = args[0];
    return R::CountOrSeries(
        args[1], [&](std::uint64_t n) { return Ma(x, n); }, [&](DataExt const& n) { return Ma(x, n); });
}
