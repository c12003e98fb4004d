// MA(X,N): the simple moving average of X over N bars. A number N gives a
// fixed window kept as a running sum; a series N gives each bar its own
// window, cut at the first valid bar.
#ifndef FORMULA_STRATEGY_REFERENCE_MA_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_MA_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class MaStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Count form: empty for n == 0; the marker until n bars from the first valid
// bar are in; a marker inside the window adds 0 and still counts in n.
DataExt Ma(DataExt const& x, std::uint64_t n);
// Series form: as long as the shorter of x and n; the marker where n[i]
// leaves the window empty.
DataExt Ma(DataExt const& x, DataExt const& n);

#endif
