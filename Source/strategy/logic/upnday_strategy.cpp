#include "strategy/logic/upnday_strategy.h"

#include <cstdint>
#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace {

// threshold(i) gives the N of bar i; the loop stops at `length` and the bars
// after it keep their 0.
template <typename Threshold>
DataExt CountRises(std::vector<double> const& in, std::size_t length, Threshold threshold) {
    std::vector<double> out(in.size(), 0.0);
    std::uint64_t run = 0;  // strict rises in a row ending at bar i
    for (std::size_t i = 0; i < length; ++i) {
        // An equal value, a fall or a NaN ends the run.
        run = (i > 0 && in[i] > in[i - 1]) ? run + 1 : 0;
        out[i] = R::Truth(threshold(i) <= static_cast<double>(run));
    }
    return DataExt(std::move(out));
}

}  // namespace

DataExt UpNDay(DataExt const& x, double n) {
    std::vector<double> const& in = x.getRawData();
    return CountRises(in, in.size(), [n](std::size_t) { return n; });
}

DataExt UpNDay(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& thresholds = n.getRawData();
    return CountRises(in, R::CommonLength(in, thresholds),
                      [&thresholds](std::size_t i) { return thresholds[i]; });
}

DataExt UpNDayStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.size() < 2) {
        return DataExt();
    }
    DataExt const& x = args[0];
    return R::NumberOrSeries(
        args[1], [&](double n) { return UpNDay(x, n); }, [&](DataExt const& n) { return UpNDay(x, n); });
}
