#include "strategy/reference/barsnext_strategy.h"

#include <utility>

#include "compiler/values.h"

DataExt BarsNext(DataExt const& x) {
    std::vector<double> const& in = x.getRawData();
    std::vector<double> out(in.size(), 0.0);
    // Walk back from the last bar, which keeps 0; whether bar j itself is
    // true plays no part in its own distance.
    for (std::size_t j = in.size(); j-- > 1;) {
        out[j - 1] = values::IsNotAtMostZero(in[j]) ? 1.0 : out[j] + 1.0;
    }
    return DataExt(std::move(out));
}

DataExt BarsNextStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return BarsNext(args[0]);
}
