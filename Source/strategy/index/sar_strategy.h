// SAR(N,STEP,MAX): the stop-and-reverse stop of every bar, run over the bar
// rows' prices. N bars open the computation; STEP and MAX are the step and
// the ceiling of the acceleration factor in hundredths.
#ifndef FORMULA_STRATEGY_INDEX_SAR_STRATEGY_H
#define FORMULA_STRATEGY_INDEX_SAR_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class SarStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Empty with no more rows than n; else the marker for bars 0..n-1, then the
// stop (0 at every later bar when n is 0 or the step exceeds the ceiling).
DataExt Sar(BarStore const& rows, std::uint64_t n, std::uint64_t step, std::uint64_t max);

// The engine SAR and SARTURN share; they differ only in what a bar from n on
// gives: the stop, or the turn (1 rising, -1 falling, 0 none).
enum class SarOutput { kStop, kTurn };
std::vector<double> RunSar(BarStore const& rows, std::uint64_t n, std::uint64_t step,
                           std::uint64_t max, SarOutput output);

#endif
