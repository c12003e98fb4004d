/*
 * Builds a zero series as long as the environment's bar count and sets its last element.
 */
#include "strategy/reference/islastbar_strategy.h"

#include <utility>

#include "strategy/util/strategy_util.h"

DataExt IsLastBarStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    std::vector<double> out(StrategyUtil::BarCount(env), 0.0);
    // Calling back() on an empty vector is undefined, so zero bars skip the write.
    if (!out.empty()) {
        out.back() = 1.0;
    }
    return DataExt(std::move(out));
}
