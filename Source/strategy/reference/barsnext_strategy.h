// BARSNEXT(X): bars forward to the next bar on which X is true (NaN counts as
// true here).
#ifndef FORMULA_STRATEGY_REFERENCE_BARSNEXT_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_BARSNEXT_STRATEGY_H

#include <cstdint>

#include "strategy/strategy.h"

class BarsNextStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// Never the marker: markers are false values like any other. A bar with no
// true bar after it gets its distance to the last bar.
DataExt BarsNext(DataExt const& x);

#endif
