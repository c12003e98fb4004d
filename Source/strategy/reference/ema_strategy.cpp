#include "strategy/reference/ema_strategy.h"

#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Ema(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& periods = n.getRawData();
    std::size_t const length = R::CommonLength(in, periods);
    std::vector<double> out;
    out.reserve(length);
    std::size_t const first = R::AppendLeadingNoValue(in, length, out);
    double y = 0.0;
    for (std::size_t i = first; i < length; ++i) {
        double const value = in[i];
        if (R::IsNoValue(value)) {
            out.push_back(R::kNoValue);
            continue;
        }
        if (i == first) {
            y = value;
        } else {
            // This order of operations is the one results are compared to.
            double const p = periods[i];
            y = (y * (p - 1.0)) / (p + 1.0) + (value + value) / (p + 1.0);
        }
        out.push_back(y);
    }
    return DataExt(std::move(out));
}

DataExt EmaStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    if (args.size() < 2) {
        return DataExt();
    }
    R::WidenNumberToBars(args[0], env);
    R::WidenNumberToBars(args[1], env);
    return Ema(args[0], args[1]);
}
