#include "strategy/reference/dtprice_strategy.h"

#include "strategy/util/bar_map.h"
#include "strategy/util/strategy_rules.h"

namespace {

// The product first, then x less it: the order results are compared to.
double DtPriceItem(double x, double r) { return x - x * r; }

}  // namespace

DataExt DtPrice(DataExt const& x, double r) { return bar_map::MapBarsWith(x, r, DtPriceItem); }

DataExt DtPrice(DataExt const& x, DataExt const& r) { return bar_map::MapBarPairs(x, r, DtPriceItem); }

DataExt DtPriceStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return StrategyRules::ExecNumberOrSeries(args, DtPrice, DtPrice);
}
