#include "strategy/logic/ifn_strategy.h"

#include <utility>

#include "strategy/logic/if_strategy.h"

// IFN is IF with A and B exchanged, in the choice of form as in every bar.

DataExt Ifn(DataExt const& c, DataExt const& a, DataExt const& b) { return If(c, b, a); }

DataExt Ifn(DataExt const& c, double a, double b) { return If(c, b, a); }

DataExt IfnStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode> node) {
    std::swap(args[1], args[2]);
    return IfStrategy().Exec(std::move(args), env, std::move(node));
}
