// IFN(C,A,B): IF with the branches swapped, B where the condition C is true,
// A where it is not, the no-value marker where C has none.
#ifndef FORMULA_STRATEGY_LOGIC_IFN_STRATEGY_H
#define FORMULA_STRATEGY_LOGIC_IFN_STRATEGY_H

#include "strategy/strategy.h"

class IfnStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Series form: as long as the shortest of c, a and b.
DataExt Ifn(DataExt const& c, DataExt const& a, DataExt const& b);
// Constant form: as long as c.
DataExt Ifn(DataExt const& c, double a, double b);

#endif
