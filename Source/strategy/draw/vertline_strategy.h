// VERTLINE(COND,TYPE): a vertical line at the bars where the condition holds.
// Each point's price is a flag, 1 for a line and 0 for none.
#ifndef FORMULA_STRATEGY_DRAW_VERTLINE_STRATEGY_H
#define FORMULA_STRATEGY_DRAW_VERTLINE_STRATEGY_H

#include "strategy/strategy.h"

class VertLineStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// type: a single number gives the line type, anything else type 1.
DataExt VertLine(DataExt const& condition, DataExt const& type);

#endif
