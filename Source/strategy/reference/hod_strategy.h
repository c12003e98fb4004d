// HOD(X,N): the rank of the current value of X among the N - 1 bars before
// it, from the top (1 when no bar of the window is higher); equal values share the better rank.
#ifndef FORMULA_STRATEGY_REFERENCE_HOD_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_HOD_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class HodStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Window cut at bar 0; see rank_extreme::ByCount.
DataExt Hod(DataExt const& x, std::uint64_t n);
// Window read from n at every bar, cut at the first valid bar; see
// rank_extreme::BySeries.
DataExt Hod(DataExt const& x, DataExt const& n);

#endif
