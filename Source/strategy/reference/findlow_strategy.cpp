/*
 * Gives the T-th lowest value itself, not its distance, by running the shared window search with
 * Lower and kValue.
 */
#include "strategy/reference/findlow_strategy.h"

#include "strategy/reference/extreme_order.h"
#include "strategy/reference/find_extreme.h"

namespace fe = find_extreme;

DataExt FindLow(DataExt const& x, std::uint64_t n, std::uint64_t m, std::uint64_t t) {
    return DataExt(fe::ByCounts<Lower>(x.getRawData(), n, m, t, fe::Shows::kValue));
}

DataExt FindLow(DataExt const& x, DataExt const& n, DataExt const& m, DataExt const& t) {
    return DataExt(fe::BySeries<Lower>(x.getRawData(), n.getRawData(), m.getRawData(), t.getRawData(),
                                     fe::Shows::kValue));
}

// Mixed number and series counts are widened inside Dispatch, so they work here although neither
// overload above takes them.
DataExt FindLowStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return fe::Dispatch<Lower>(args, fe::Shows::kValue);
}
