// ALIGNRIGHT(X): the values of X, markers taken out, moved to the end in
// their order; the places freed at the start hold the marker.
#ifndef FORMULA_STRATEGY_REFERENCE_ALIGNRIGHT_STRATEGY_H
#define FORMULA_STRATEGY_REFERENCE_ALIGNRIGHT_STRATEGY_H

#include "strategy/strategy.h"

class AlignRightStrategy : public Strategy {
public:
    DataExt Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) override;
};

// DataExt() for an empty x.
DataExt AlignRight(DataExt const& x);

#endif
