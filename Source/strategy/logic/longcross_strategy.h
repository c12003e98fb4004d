// LONGCROSS(A,B,N): 1 on a bar where A comes up to B after staying below it
// for at least N bars, else 0. A number N warms up for N bars and accepts
// A reaching B; a series N has no warm-up and needs A strictly above B.
#ifndef FORMULA_STRATEGY_LOGIC_LONGCROSS_STRATEGY_H
#define FORMULA_STRATEGY_LOGIC_LONGCROSS_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class LongCrossStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: as long as the shorter of a and b; the marker until both have
// a value and for the n bars after (all of them for a count past the data).
DataExt LongCross(DataExt const& a, DataExt const& b, std::uint64_t n);
// Series form: as long as the shortest of a, b and n; each bar looks back at
// most n[i] bars, never before the first valid bar. Constant time per bar.
DataExt LongCross(DataExt const& a, DataExt const& b, DataExt const& n);

#endif
