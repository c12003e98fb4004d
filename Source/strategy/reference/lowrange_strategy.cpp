#include "strategy/reference/lowrange_strategy.h"

#include "strategy/reference/extreme_order.h"
#include "strategy/reference/run_extreme.h"

DataExt LowRange(DataExt const& x) { return DataExt(run_extreme::Runs<Lower>(x.getRawData())); }

// Any kind of argument is read as a series: a number or a text gives an
// empty result.
DataExt LowRangeStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return LowRange(args[0]);
}
