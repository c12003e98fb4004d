#include "strategy/logic/if_strategy.h"

#include <utility>

#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt If(DataExt const& c, DataExt const& a, DataExt const& b) {
    std::vector<double> const& cond = c.getRawData();
    std::vector<double> const& yes = a.getRawData();
    std::vector<double> const& no = b.getRawData();
    std::size_t const length = R::CommonLength(cond, yes, no);
    std::vector<double> out;
    out.reserve(length);
    // Every bar is judged by itself: a marker in C is missing wherever it is.
    for (std::size_t i = 0; i < length; ++i) {
        if (values::IsNoValue(cond[i])) {
            out.push_back(values::kNoValue);
        } else {
            out.push_back(values::IsTrue(cond[i]) ? yes[i] : no[i]);
        }
    }
    return DataExt(std::move(out));
}

DataExt If(DataExt const& c, double a, double b) {
    std::vector<double> const& cond = c.getRawData();
    std::vector<double> out;
    out.reserve(cond.size());
    for (double value : cond) {
        if (values::IsNoValue(value)) {
            out.push_back(values::kNoValue);
        } else {
            out.push_back(values::IsTrue(value) ? a : b);
        }
    }
    return DataExt(std::move(out));
}

DataExt IfStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    DataExt const& c = args[0];
    DataExt const& a = args[1];
    DataExt const& b = args[2];
    if (a.isSingleNumberType() && b.isSingleNumberType()) {
        return If(c, a.getSingleNumber(), b.getSingleNumber());
    }
    if (a.isListType() && b.isListType()) {
        return If(c, a, b);
    }
    if (!a.isSingleNumberType() && !b.isSingleNumberType()) {
        return DataExt();
    }
    // One branch is a number: whatever is not a series beside it (the number,
    // or a text or drawing, whose number is 0) is repeated over the
    // condition's bars, not over the bar rows.
    std::size_t const bars = c.getRawData().size();
    R::WidenToSeries(args[1], bars);
    R::WidenToSeries(args[2], bars);
    return If(c, args[1], args[2]);
}
