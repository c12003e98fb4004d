#include "strategy/math/pow_strategy.h"

#include <cmath>

#include "strategy/math/widening_exec.h"
#include "strategy/util/bar_map.h"

namespace {

double PowItem(double x, double y) { return std::pow(x, y); }

}  // namespace

DataExt Pow(DataExt const& x, DataExt const& y) { return bar_map::MapBarPairs(x, y, PowItem); }

DataExt Pow(DataExt const& x, double y) { return bar_map::MapBarsWith(x, y, PowItem); }

DataExt PowStrategy::Exec(std::vector<DataExt> args, Environment& env, std::shared_ptr<AstNode>) {
    // A number exponent is widened like the base, so the series form serves
    // every mix of kinds.
    return widening_exec::Exec2(args, env, [](DataExt const& x, DataExt const& y) { return Pow(x, y); });
}
