// LAST(X): at each bar, how many bars in a row ending there X has been true,
// reaching back no further than X's first valid bar.
#ifndef FORMULA_STRATEGY_LOGIC_LAST_STRATEGY_H
#define FORMULA_STRATEGY_LOGIC_LAST_STRATEGY_H

#include "strategy/strategy.h"

class LastStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// As long as x; the marker before x's first valid bar.
DataExt Last(DataExt const& x);

#endif
