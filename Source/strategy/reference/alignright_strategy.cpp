/*
 * Fills a marker-only copy from its end while reading the input from its end, so one backward pass
 * packs the values without reordering them.
 */
#include "strategy/reference/alignright_strategy.h"

#include <utility>

#include "compiler/values.h"

DataExt AlignRight(DataExt const& x) {
    std::vector<double> const& in = x.getRawData();
    if (in.empty()) {
        return DataExt();
    }
    std::vector<double> out(in.size(), values::kNoValue);
    std::size_t write = in.size();  // one past the next place to fill
    for (std::size_t j = in.size(); j-- > 0;) {
        if (!values::IsNoValue(in[j])) {
            // With M as the marker, {1, M, 3} writes 3 at index 2, then 1 at index 1, leaving {M,
            // 1, 3}.
            out[--write] = in[j];
        }
    }
    return DataExt(std::move(out));
}

DataExt AlignRightStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return AlignRight(args[0]);
}
