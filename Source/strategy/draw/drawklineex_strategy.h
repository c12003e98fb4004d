// DRAWKLINEEX(COND,HIGH,OPEN,LOW,CLOSE): a candle on the bars where the
// condition holds, an empty candle elsewhere.
#ifndef FORMULA_STRATEGY_DRAW_DRAWKLINEEX_STRATEGY_H
#define FORMULA_STRATEGY_DRAW_DRAWKLINEEX_STRATEGY_H

#include "strategy/strategy.h"

class DrawKLineExStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

DataExt DrawKLineEx(DataExt const& condition, DataExt const& high, DataExt const& open, DataExt const& low, DataExt const& close);

#endif
