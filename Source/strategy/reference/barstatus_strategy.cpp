#include "strategy/reference/barstatus_strategy.h"

#include <utility>

#include "strategy/util/strategy_util.h"

DataExt BarStatus(std::size_t bars) {
    std::vector<double> out(bars, 0.0);
    if (bars > 0) {
        out.front() = 1.0;
        out.back() = 2.0;  // after the first, so a single bar is the last one
    }
    return DataExt(std::move(out));
}

DataExt BarStatusStrategy::Exec(std::vector<DataExt>, Environment& env, std::shared_ptr<AstNode>) {
    return BarStatus(StrategyUtil::BarCount(env));
}
