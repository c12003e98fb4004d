#include "strategy/logic/last_strategy.h"

#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Last(DataExt const& x) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out;
    out.reserve(in.size());
    std::size_t const first = R::AppendLeadingNoValue(in, in.size(), out);
    // A later marker or NaN is simply not true: it ends the run with 0.
    double run = 0.0;
    for (std::size_t i = first; i < in.size(); ++i) {
        run = R::IsTrue(in[i]) ? run + 1.0 : 0.0;
        out.push_back(run);
    }
    return DataExt(std::move(out));
}

DataExt LastStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.empty()) {
        return DataExt();
    }
    return Last(args[0]);
}
