/*
 * Widens plain numbers to series, then runs one recursive pass in which each bar's own period
 * weighs the previous average against the new value.
 */
#include "strategy/reference/ema_strategy.h"

#include "strategy/reference/recursive_average.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Ema(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& periods = n.getRawData();
    std::size_t const length = R::CommonLength(in, periods);
    return recursive_average::SkippingMarkers(in, length, [&](std::size_t i, double y, double value) {
        // This order of operations is the one results are compared to.
        double const p = periods[i];
        // With p = 3, y = 10 and value = 20 this is 20 / 4 + 40 / 4 = 15; p = 1 drops y and gives
        // value.
        return (y * (p - 1.0)) / (p + 1.0) + (value + value) / (p + 1.0);
    });
}

DataExt EmaStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    // Has to precede Ema, which reads both arguments as series and stops at the shorter one.
    R::WidenNumberToBars(args[0], env);
    R::WidenNumberToBars(args[1], env);
    return Ema(args[0], args[1]);
}
