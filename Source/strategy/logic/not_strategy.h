// NOT(X): 1 where the condition X is not true (0, negative, NaN), 0 where it
// is; the marker before the first valid bar. A number is first repeated once
// per bar.
#ifndef FORMULA_STRATEGY_LOGIC_NOT_STRATEGY_H
#define FORMULA_STRATEGY_LOGIC_NOT_STRATEGY_H

#include "strategy/strategy.h"

class NotStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// As long as x. After the first valid bar a marker is the number -100000 and
// so gives 1.
DataExt Not(DataExt const& x);

#endif
