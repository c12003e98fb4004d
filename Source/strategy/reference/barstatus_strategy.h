// BARSTATUS: 1 on the first bar, 2 on the last, 0 elsewhere; a single bar
// is the last one and gets 2.
#ifndef FORMULA_STRATEGY_REFERENCE_BARSTATUS_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_BARSTATUS_STRATEGY_H

#include <cstddef>

#include "strategy/strategy.h"

class BarStatusStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// One element per bar; empty with no bars.
DataExt BarStatus(std::size_t bars);

#endif
