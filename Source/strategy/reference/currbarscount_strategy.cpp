/*
 * Computes each output from the length and the index alone, so appending a bar raises every
 * earlier result by one.
 */
#include "strategy/reference/currbarscount_strategy.h"

#include <utility>

DataExt CurrBarsCount(DataExt const& x) {
    std::size_t const n = x.getRawData().size();
    std::vector<double> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The loop runs only while i < n, so this unsigned subtraction cannot wrap.
        out[i] = static_cast<double>(n - 1 - i);
    }
    return DataExt(std::move(out));
}

DataExt CurrBarsCountStrategy::Exec(std::vector<DataExt> args, Environment&, std::shared_ptr<AstNode>) {
    return CurrBarsCount(args[0]);
}
