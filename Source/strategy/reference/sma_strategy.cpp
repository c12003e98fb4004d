#include "strategy/reference/sma_strategy.h"

#include "strategy/reference/recursive_average.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Sma(DataExt const& x, DataExt const& n, DataExt const& m) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& ns = n.getRawData();
    std::vector<double> const& ms = m.getRawData();
    // A parameter shorter than x ends the result: its bars are never guessed.
    std::size_t const length = R::CommonLength(in, ns, ms);
    return recursive_average::SkippingMarkers(in, length, [&](std::size_t i, double y, double value) {
        // This order of operations is the one results are compared to.
        double const a = ns[i];
        double const b = ms[i];
        return (y * (a - b)) / a + (value * b) / a;
    });
}

DataExt SmaStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    for (std::size_t k = 0; k < 3; ++k) {
        R::WidenNumberToBars(args[k], env);
    }
    return Sma(args[0], args[1], args[2]);
}
