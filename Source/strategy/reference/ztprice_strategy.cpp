#include "strategy/reference/ztprice_strategy.h"

#include "strategy/util/bar_map.h"
#include "strategy/util/strategy_rules.h"

namespace {

// The product first, then its sum with x: the order results are compared to.
double ZtPriceItem(double x, double r) { return x * r + x; }

}  // namespace

DataExt ZtPrice(DataExt const& x, double r) { return bar_map::MapBarsWith(x, r, ZtPriceItem); }

DataExt ZtPrice(DataExt const& x, DataExt const& r) { return bar_map::MapBarPairs(x, r, ZtPriceItem); }

DataExt ZtPriceStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return StrategyRules::ExecNumberOrSeries(args, ZtPrice, ZtPrice);
}
