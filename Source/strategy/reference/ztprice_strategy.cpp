#include "strategy/reference/ztprice_strategy.h"

#include <utility>

#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

namespace {

// The product first, then its sum with x: the order results are compared to.
double ZtPriceItem(double x, double r) {
    return R::IsNoValue(x) || R::IsNoValue(r) ? R::kNoValue : x * r + x;
}

}  // namespace

DataExt ZtPrice(DataExt const& x, double r) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out;
    out.reserve(in.size());
    for (double value : in) {
        out.push_back(ZtPriceItem(value, r));
    }
    return DataExt(std::move(out));
}

DataExt ZtPrice(DataExt const& x, DataExt const& r) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& rates = r.getRawData();
    std::size_t const length = R::CommonLength(in, rates);
    std::vector<double> out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        out.push_back(ZtPriceItem(in[i], rates[i]));
    }
    return DataExt(std::move(out));
}

DataExt ZtPriceStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    if (args.size() < 2) {
        return DataExt();
    }
    DataExt const& x = args[0];
    return R::NumberOrSeries(
        args[1], [&](double r) { return ZtPrice(x, r); }, [&](DataExt const& r) { return ZtPrice(x, r); });
}
