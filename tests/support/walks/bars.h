// The plain walks of BACKSET and of BARSSINCEN with a series N, bar by bar as
// the functions are defined: every true bar writes its whole span, every
// window is scanned afresh. The differential tests hold the fast forms to
// them; the benchmarks time the fast forms against them.
#ifndef FORMULA_TESTS_SUPPORT_WALKS_BARS_H
#define FORMULA_TESTS_SUPPORT_WALKS_BARS_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "support/walks/series.h"

namespace walks {

// BACKSET: each true bar i from the first valid bar on writes 1 at i - k for
// every k below its span while i - k is not below bar 0. A span past the end
// of a series N marks nothing. `spans` null: the number `number` is the span.
inline Series WalkBackSet(Series const& x, Series const* spans, double number) {
    Series out(x.size(), 0.0);
    bool valid = false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!valid && x[i] == M) {
            out[i] = M;
            continue;
        }
        valid = true;
        if (!(x[i] > 0.0)) {
            continue;
        }
        double const span = spans == nullptr ? number : (i < spans->size() ? (*spans)[i] : 0.0);
        if (!(span > 0.0)) {
            continue;
        }
        for (std::size_t k = 0; static_cast<double>(k) < span && k <= i; ++k) {
            out[i - k] = 1.0;
        }
    }
    return out;
}

// BARSSINCEN with a series N: the window of bar i runs from
// max(first, int(i - N[i] + 1)) to i and is scanned for its first true bar;
// none gives i. The result stops at the shorter of X and N.
inline Series WalkBarsSinceN(Series const& x, Series const& n) {
    std::size_t const length = std::min(x.size(), n.size());
    std::int64_t const first = static_cast<std::int64_t>(FirstValid(x, length));
    Series out(static_cast<std::size_t>(first), M);
    out.reserve(length);
    for (std::size_t i = static_cast<std::size_t>(first); i < length; ++i) {
        std::int64_t const begin = WindowBegin(i, n[i], first);
        double result = static_cast<double>(i);
        for (std::int64_t j = begin; j <= static_cast<std::int64_t>(i); ++j) {
            if (x[static_cast<std::size_t>(j)] > 0.0) {
                result = static_cast<double>(static_cast<std::int64_t>(i) - j);
                break;
            }
        }
        out.push_back(result);
    }
    return out;
}

}  // namespace walks

#endif
