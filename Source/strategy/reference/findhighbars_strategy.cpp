/*
 * Finds how many bars back the T-th highest value stands, by running the shared window search with
 * Higher and kBarsBack.
 */
#include "strategy/reference/findhighbars_strategy.h"

#include "strategy/reference/extreme_order.h"
#include "strategy/reference/find_extreme.h"

namespace fe = find_extreme;

DataExt FindHighBars(DataExt const& x, std::uint64_t n, std::uint64_t m, std::uint64_t t) {
    return DataExt(fe::ByCounts<Higher>(x.getRawData(), n, m, t, fe::Shows::kBarsBack));
}

DataExt FindHighBars(DataExt const& x, DataExt const& n, DataExt const& m, DataExt const& t) {
    return DataExt(fe::BySeries<Higher>(x.getRawData(), n.getRawData(), m.getRawData(), t.getRawData(),
                                     fe::Shows::kBarsBack));
}

// Dispatch chooses between number and series counts itself, so formula calls do not pass through
// the two overloads above.
DataExt FindHighBarsStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return fe::Dispatch<Higher>(args, fe::Shows::kBarsBack);
}
