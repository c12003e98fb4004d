#include "strategy/logic/exist_strategy.h"

#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Exist(DataExt const& x, std::uint64_t n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out;
    out.reserve(in.size());
    std::size_t const first = R::AppendLeadingNoValue(in, in.size(), out);
    R::TrailingTrueBars window(n);
    for (std::size_t i = first; i < in.size(); ++i) {
        window.Push(i, in[i]);
        out.push_back(R::Truth(window.Count() != 0));
    }
    return DataExt(std::move(out));
}

DataExt Exist(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& lengths = n.getRawData();
    std::size_t const length = R::CommonLength(in, lengths);
    std::vector<double> out;
    out.reserve(length);
    std::size_t const first = R::AppendLeadingNoValue(in, length, out);
    // Bar i's window holds a true bar exactly when the latest true bar so
    // far lies at or after its first bar.
    std::size_t after_true = 0;  // one past the latest true bar, 0 before any
    for (std::size_t i = first; i < length; ++i) {
        if (R::IsTrue(in[i])) {
            after_true = i + 1;
        }
        R::Window const window = R::SeriesWindow(i, first, lengths[i]);
        out.push_back(R::Truth(!window.Empty() && after_true > window.begin));
    }
    return DataExt(std::move(out));
}

DataExt ExistStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.size() < 2) {
        return DataExt();
    }
    DataExt const& x = args[0];
    return R::CountOrSeries(
        args[1], [&](std::uint64_t n) { return Exist(x, n); }, [&](DataExt const& n) { return Exist(x, n); });
}
