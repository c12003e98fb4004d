/*
 * Spreads the final element backwards over the whole series, so earlier results change when a bar
 * is appended.
 */
#include "strategy/reference/const_strategy.h"

#include <utility>

DataExt Const(DataExt const& x) {
    std::vector<double> const& in = x.getRawData();
    // back() on an empty vector is undefined, so this return has to come first.
    if (in.empty()) {
        return DataExt(std::vector<double>());
    }
    return DataExt(std::vector<double>(in.size(), in.back()));
}

DataExt ConstStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return Const(args[0]);
}
