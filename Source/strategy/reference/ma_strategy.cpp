/*
 * Averages a window by letting window_sum supply the sums and dividing them here, by n for a count
 * and by the actual window length for a series.
 */
#include "strategy/reference/ma_strategy.h"

#include <vector>

#include "compiler/values.h"
#include "strategy/reference/window_sum.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Ma(DataExt const& x, std::uint64_t n) {
    std::vector<double> const& in = x.getRawData();
    if (n == 0 || in.empty()) {
        return DataExt(std::vector<double>());
    }
    // Markers still count in the divisor: 4, marker, 8 with n = 3 gives 12 / 3 = 4.
    double const divisor = static_cast<double>(n);
    return window_sum::ByCount(in, n, [divisor](double sum) { return sum / divisor; });
}

DataExt Ma(DataExt const& x, DataExt const& n) {
    return window_sum::BySeries(x.getRawData(), n.getRawData(), [](double sum, R::Window window) {
        // The empty check comes first because the length would otherwise divide by zero.
        return window.Empty() ? values::kNoValue : sum / static_cast<double>(window.Length());
    });
}

DataExt MaStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Ma, Ma);
}
