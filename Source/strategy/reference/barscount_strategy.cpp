#include "strategy/reference/barscount_strategy.h"

#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt BarsCount(DataExt const& x) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out;
    out.reserve(in.size());
    std::size_t const first = R::AppendLeadingNoValue(in, in.size(), out);
    for (std::size_t i = first; i < in.size(); ++i) {
        out.push_back(static_cast<double>(i - first));
    }
    return DataExt(std::move(out));
}

DataExt BarsCountStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.empty()) {
        return DataExt();
    }
    return BarsCount(args[0]);
}
