#include "strategy/logic/valuewhen_strategy.h"

#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt ValueWhen(DataExt const& c, DataExt const& x) {
    std::vector<double> const& condition = c.getRawData();
    std::vector<double> const& in = x.getRawData();
    std::size_t const length = R::CommonLength(condition, in);
    std::vector<double> out;
    out.reserve(length);
    std::size_t const first = R::AppendLeadingNoValue(condition, length, out);
    for (std::size_t i = first; i < length; ++i) {
        // A false bar keeps the value before it; the first valid bar has none
        // before it and takes x.
        bool const take = R::IsTrue(condition[i]) || out.empty();
        out.push_back(take ? in[i] : out.back());
    }
    return DataExt(std::move(out));
}

DataExt ValueWhenStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.size() < 2) {
        return DataExt();
    }
    return ValueWhen(args[0], args[1]);
}
