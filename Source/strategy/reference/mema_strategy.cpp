/*
 * Smooths a series recursively: recursive_average walks the bars and hands each step the previous
 * output, and the step blends it with the current value. The count and series forms share MemaOver
 * and differ in where the period comes from.
 */
#include "strategy/reference/mema_strategy.h"

#include "compiler/values.h"
#include "strategy/reference/recursive_average.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace {

double OrZero(double value) { return values::IsNoValue(value) ? 0.0 : value; }

// MEMA reads a marker as 0, in the bar before's output and in this bar.
template <typename Step>
DataExt MemaOver(std::vector<double> const& in, std::size_t length, Step&& step) {
    return recursive_average::FromPrevious(in, length, [&](std::size_t i, double previous, double value) {
        return step(i, OrZero(previous), OrZero(value));
    });
}

}  // namespace

DataExt Mema(DataExt const& x, std::uint64_t n) {
    std::vector<double> const& in = x.getRawData();
    // Since n is unsigned, n - 1 would wrap to a huge number at 0, hence the separate case.
    double const kept = n == 0 ? 0.0 : static_cast<double>(n - 1);
    double const divisor = static_cast<double>(n);
    return MemaOver(in, in.size(), [&](std::size_t, double previous, double value) {
        // With n = 3, a previous output of 6 and a value of 9 give (6 * 2 + 9) / 3 = 7.
        return n == 0 ? values::kNoValue : (previous * kept + value) / divisor;
    });
}

DataExt Mema(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& periods = n.getRawData();
    // The common length keeps periods[i] in range when n is shorter than x.
    return MemaOver(in, R::CommonLength(in, periods), [&](std::size_t i, double previous, double value) {
        double const p = periods[i];
        if (p == 0.0 || values::IsNoValue(p)) {
            return values::kNoValue;
        }
        // A fractional period works unrounded: p = 2.5, previous 5 and value 10 give (1.5 * 5 +
        // 10) / 2.5 = 7.
        return ((p - 1.0) * previous + value) / p;
    });
}

DataExt MemaStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, Mema, Mema);
}
