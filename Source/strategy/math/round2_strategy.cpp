#include "strategy/math/round2_strategy.h"

#include <algorithm>
#include <cmath>

#include "compiler/values.h"
#include "strategy/util/bar_map.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace {

// The decimals a series value asks for: rounded up, at least 0, at most the
// cap (compared as a double, so that a huge value never reaches a cast).
std::uint64_t SeriesDecimals(double n) {
    if (!(n > 0.0)) {
        return 0;
    }
    if (n >= static_cast<double>(kMaxRound2Decimals)) {
        return kMaxRound2Decimals;
    }
    return static_cast<std::uint64_t>(std::ceil(n));
}

}  // namespace

double Round2Item(double x, std::uint64_t decimals) {
    std::uint64_t const d = std::min(decimals, kMaxRound2Decimals);
    double const whole = std::floor(x);
    double f = x - whole;
    // One multiplication after another, not by a power of ten: the results
    // depend on the rounding of each step.
    for (std::uint64_t k = 0; k < d; ++k) {
        f *= 10.0;
    }
    f = std::floor(f + 0.5);
    for (std::uint64_t k = 0; k < d; ++k) {
        f /= 10.0;
    }
    return whole + f;
}

DataExt Round2(DataExt const& x, std::uint64_t decimals) {
    return bar_map::MapBars(x, [decimals](double value) { return Round2Item(value, decimals); });
}

DataExt Round2(DataExt const& x, DataExt const& n) {
    return bar_map::MapBarPairs(
        x, n, [](double value, double count) { return Round2Item(value, SeriesDecimals(count)); });
}

DataExt Round2Strategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    // X is read as a series, so a number X has no bars.
    DataExt const& x = args[0];
    return R::NumberOrSeries(
        args[1],
        [&](double n) {
            if (values::IsNoValue(n)) {
                return DataExt(std::vector<double>(x.getRawData().size(), values::kNoValue));
            }
            // Below zero and NaN round to whole numbers, as a series value
            // at or below zero does; anything else truncates to a count.
            return Round2(x, n < 0.0 || std::isnan(n) ? 0 : R::ToCount(n));
        },
        [&](DataExt const& n) { return Round2(x, n); });
}
