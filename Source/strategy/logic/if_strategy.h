// IF(C,A,B) and its second name IFF: A where the condition C is true, B where
// it is not, the no-value marker where C has none. A number beside a series is
// repeated as often as the condition has bars.
#ifndef FORMULA_STRATEGY_LOGIC_IF_STRATEGY_H
#define FORMULA_STRATEGY_LOGIC_IF_STRATEGY_H

#include "strategy/strategy.h"

class IfStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Series form: as long as the shortest of c, a and b.
DataExt If(DataExt const& c, DataExt const& a, DataExt const& b);
// Constant form: as long as c.
DataExt If(DataExt const& c, double a, double b);

#endif
