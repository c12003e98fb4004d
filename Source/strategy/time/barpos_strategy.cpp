/*
 * Builds the positions from the bar count alone, so a bar without a time still gets its number and
 * no bars give an empty series.
 */
#include "strategy/time/barpos_strategy.h"

#include <utility>

#include "strategy/util/strategy_util.h"

DataExt BarPos(Environment const& env) {
    std::size_t const bars = StrategyUtil::BarCount(env);
    std::vector<double> out;
    out.reserve(bars);
    for (std::size_t i = 0; i < bars; ++i) {
        out.push_back(static_cast<double>(i));
    }
    return DataExt(std::move(out));
}

DataExt BarPosStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return BarPos(env);
}
