#include "strategy/reference/mular_strategy.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"

using R = StrategyRules;

DataExt Mular(DataExt const& x, DataExt const& n) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> const& counts = n.getRawData();
    std::size_t const length = R::CommonLength(in, counts);
    std::vector<double> out;
    out.reserve(length);
    // The product of the last window, oldest bar first. A window with the
    // same first bar that ends later continues it (bit for bit the same as
    // multiplying afresh), so growing windows cost one step per bar.
    std::size_t product_begin = 0;
    std::size_t product_end = 0;
    double product = 1.0;
    for (std::size_t i = 0; i < length; ++i) {
        if (values::IsNoValue(in[i])) {
            out.push_back(values::kNoValue);
            continue;
        }
        double const bars = static_cast<double>(i);
        std::size_t begin = 0;
        if (!(counts[i] > bars)) {
            // Truncated first: N = 0.5 still covers the current bar.
            double const start = std::trunc((bars - counts[i]) + 1.0);
            // N of 0 or below (the marker too), NaN or so negative that the
            // start is beyond reach: an empty window.
            if (!(start <= bars)) {
                out.push_back(1.0);
                continue;
            }
            begin = static_cast<std::size_t>(R::ToCount(start));
        }
        if (begin != product_begin || product_end > i + 1) {
            product_begin = begin;
            product_end = begin;
            product = 1.0;
        }
        for (; product_end <= i; ++product_end) {
            if (!values::IsNoValue(in[product_end])) {
                product *= in[product_end];
            }
        }
        out.push_back(product);
    }
    return DataExt(std::move(out));
}

DataExt MularStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    DataExt const& x = args[0];
    DataExt& n = args[1];
    if (!n.isListType() && !n.isSingleNumberType()) {
        return DataExt();
    }
    R::WidenNumber(n, x.getRawData().size());
    return Mular(x, n);
}
