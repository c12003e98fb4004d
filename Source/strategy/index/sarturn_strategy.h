// SARTURN(N,STEP,MAX): where the stop-and-reverse trend of SAR turns: 1 where
// a falling trend turns rising, -1 where a rising one turns falling, else 0.
#ifndef FORMULA_STRATEGY_INDEX_SARTURN_STRATEGY_H
#define FORMULA_STRATEGY_INDEX_SARTURN_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class SarTurnStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Empty with no more rows than n; else the marker for bars 0..n-1, then the turns.
DataExt SarTurn(BarStore const& rows, std::uint64_t n, std::uint64_t step, std::uint64_t max);

#endif
