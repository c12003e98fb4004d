#include "strategy/logic/nday_strategy.h"

#include <cstdint>
#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace {

// threshold(i) gives the N of bar i; the loop stops at `length` and the bars
// after it keep their 0.
template <typename Threshold>
DataExt CountAbove(std::vector<double> const& x, std::vector<double> const& y, std::size_t length,
                   Threshold threshold) {
    std::vector<double> out(x.size(), 0.0);
    std::uint64_t run = 0;  // bars in a row ending at bar i with x above y
    for (std::size_t i = 0; i < length; ++i) {
        // Equal values, a lower x or a NaN on either side end the run.
        run = x[i] > y[i] ? run + 1 : 0;
        out[i] = R::Truth(threshold(i) <= static_cast<double>(run));
    }
    return DataExt(std::move(out));
}

}  // namespace

DataExt NDay(DataExt const& x, DataExt const& y, double n) {
    std::vector<double> const& a = x.getRawData();
    std::vector<double> const& b = y.getRawData();
    return CountAbove(a, b, R::CommonLength(a, b), [n](std::size_t) { return n; });
}

DataExt NDay(DataExt const& x, DataExt const& y, DataExt const& n) {
    std::vector<double> const& a = x.getRawData();
    std::vector<double> const& b = y.getRawData();
    std::vector<double> const& thresholds = n.getRawData();
    return CountAbove(a, b, R::CommonLength(a, b, thresholds),
                      [&thresholds](std::size_t i) { return thresholds[i]; });
}

DataExt NDayStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecNumberOrSeries(args, NDay, NDay);
}
