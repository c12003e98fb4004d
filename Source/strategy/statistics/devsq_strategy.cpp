#include "strategy/statistics/devsq_strategy.h"

#include "strategy/statistics/statistics_rules.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;
using Stats = StatisticsRules;

namespace {

double Value(double deviations, double) { return deviations; }

constexpr Stats::Dispersion kDevSq{Stats::Spread::kSquared, Value, false, false, 0.0, 0.0};

}  // namespace

DataExt DevSq(DataExt const& x, std::uint64_t n) {
    return Stats::DispersionByCount(x, n, kDevSq);
}

DataExt DevSq(DataExt const& x, DataExt const& n) { return Stats::DispersionBySeries(x, n, kDevSq); }

DataExt DevSqStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return R::ExecCountOrSeries(args, DevSq, DevSq);
}
