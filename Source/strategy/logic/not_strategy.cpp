#include "strategy/logic/not_strategy.h"

#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Not(DataExt const& x) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out;
    out.reserve(in.size());
    std::size_t const first = R::AppendLeadingNoValue(in, in.size(), out);
    for (std::size_t i = first; i < in.size(); ++i) {
        out.push_back(R::Truth(!R::IsTrue(in[i])));
    }
    return DataExt(std::move(out));
}

DataExt NotStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    if (args.empty()) {
        return DataExt();
    }
    DataExt& x = args[0];
    R::WidenNumberToBars(x, env);
    return Not(x);
}
