/*
 * Repeats the length of X once per element: three elements give 3, 3, 3; none gives an empty
 * series.
 */
#include "strategy/reference/totalbarscount_strategy.h"

#include <utility>

DataExt TotalBarsCount(DataExt const& x) {
    std::size_t const n = x.getRawData().size();
    return DataExt(std::vector<double>(n, static_cast<double>(n)));
}

DataExt TotalBarsCountStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return TotalBarsCount(args[0]);
}
