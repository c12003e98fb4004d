#include "strategy/reference/barssincen_strategy.h"

#include <cstdint>
#include <deque>

#include "compiler/values.h"
#include "strategy/util/series_walk.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt BarsSinceN(DataExt const& x, std::uint64_t n) {
    std::vector<double> const& in = x.getRawData();
    SeriesWalk walk(in);
    // The true bars of the window, oldest first; each enters and leaves once.
    // Bars leave before the current one enters, so a count of 0 keeps none.
    std::deque<std::size_t> trues;
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        while (!trues.empty() && static_cast<std::uint64_t>(i - trues.front()) >= n) {
            trues.pop_front();
        }
        if (values::IsTrue(in[i])) {
            trues.push_back(i);
        }
        walk.out.push_back(trues.empty() ? 0.0 : static_cast<double>(i - trues.front()));
    }
    return walk.Result();
}

DataExt BarsSinceN(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& periods = n.getRawData();
    SeriesWalk walk(in, R::CommonLength(in, periods));
    if (walk.first >= walk.length) {
        return walk.Result();
    }
    // next_true[j - first]: the first true bar at or after j (length when
    // none), so the earliest true bar of a window is one look-up instead of
    // a scan of the window.
    std::vector<std::size_t> next_true(walk.length - walk.first + 1, walk.length);
    for (std::size_t j = walk.length; j-- > walk.first;) {
        next_true[j - walk.first] = values::IsTrue(in[j]) ? j : next_true[j + 1 - walk.first];
    }
    for (std::size_t i = walk.first; i < walk.length; ++i) {
        R::Window const window = R::SeriesWindow(i, walk.first, periods[i]);
        std::size_t const found = window.Empty() ? walk.length : next_true[window.begin - walk.first];
        // No true bar in the window, or an empty window: the distance to bar 0.
        walk.out.push_back(found <= i ? static_cast<double>(i - found) : static_cast<double>(i));
    }
    return walk.Result();
}

DataExt BarsSinceNStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, BarsSinceN, BarsSinceN);
}
