// LOD(X,N): the rank of the current value of X among the N - 1 bars before
// it, from the bottom (1 when no bar of the window is lower); equal values share the better rank.
#ifndef FORMULA_STRATEGY_REFERENCE_LOD_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_LOD_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class LodStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Window cut at bar 0; see rank_extreme::ByCount.
DataExt Lod(DataExt const& x, std::uint64_t n);
// Window read from n at every bar, cut at the first valid bar; see
// rank_extreme::BySeries.
DataExt Lod(DataExt const& x, DataExt const& n);

#endif
