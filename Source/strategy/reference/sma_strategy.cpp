#include "strategy/reference/sma_strategy.h"

#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Sma(DataExt const& x, DataExt const& n, DataExt const& m) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& ns = n.getRawData();
    std::vector<double> const& ms = m.getRawData();
    // A parameter shorter than x ends the result: its bars are never guessed.
    std::size_t const length = R::CommonLength(in, ns, ms);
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
            double const a = ns[i];
            double const b = ms[i];
            y = (y * (a - b)) / a + (value * b) / a;
        }
        out.push_back(y);
    }
    return DataExt(std::move(out));
}

DataExt SmaStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    if (args.size() < 3) {
        return DataExt();
    }
    for (std::size_t k = 0; k < 3; ++k) {
        R::WidenNumberToBars(args[k], env);
    }
    return Sma(args[0], args[1], args[2]);
}
