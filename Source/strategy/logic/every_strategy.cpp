#include "strategy/logic/every_strategy.h"

#include <algorithm>
#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Every(DataExt const& x, std::uint64_t n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out;
    out.reserve(in.size());
    std::size_t const first = R::AppendLeadingNoValue(in, in.size(), out);
    R::TrailingTrueBars window(n);
    for (std::size_t i = first; i < in.size(); ++i) {
        window.Push(i, in[i]);
        out.push_back(R::Truth(window.Count() == n));
    }
    return DataExt(std::move(out));
}

DataExt Every(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& lengths = n.getRawData();
    std::size_t const length = R::CommonLength(in, lengths);
    std::vector<double> out;
    out.reserve(length);
    std::size_t const first = R::AppendLeadingNoValue(in, length, out);
    // run: true bars in a row ending at bar i, counted from the first valid
    // bar. The run inside bar i's window is that run cut to the window.
    std::size_t run = 0;
    for (std::size_t i = first; i < length; ++i) {
        run = R::IsTrue(in[i]) ? run + 1 : 0;
        std::size_t const span = R::SeriesWindow(i, first, lengths[i]).Length();
        out.push_back(R::Truth(static_cast<double>(std::min(run, span)) == lengths[i]));
    }
    return DataExt(std::move(out));
}

DataExt EveryStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.size() < 2) {
        return DataExt();
    }
    DataExt const& x = args[0];
    return R::CountOrSeries(
        args[1], [&](std::uint64_t n) { return Every(x, n); }, [&](DataExt const& n) { return Every(x, n); });
}
