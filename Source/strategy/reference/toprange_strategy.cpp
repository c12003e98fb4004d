#include "strategy/reference/toprange_strategy.h"

#include "strategy/reference/extreme_order.h"
#include "strategy/reference/run_extreme.h"

DataExt TopRange(DataExt const& x) { return DataExt(run_extreme::Runs<Higher>(x.getRawData())); }

// Any kind of argument is read as a series: a number or a text gives an
// empty result.
DataExt TopRangeStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return TopRange(args[0]);
}
