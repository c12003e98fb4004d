// The plain walks of SUM and COUNT with a series N: every window summed or
// counted afresh, as the functions are defined. The differential tests hold
// the fast forms to them; the benchmarks time the fast forms against them.
#ifndef FORMULA_TESTS_SUPPORT_WALKS_SUMS_H
#define FORMULA_TESTS_SUPPORT_WALKS_SUMS_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "support/walks/series.h"

namespace walks {

// SUM with a series N: the window of bar i runs from
// max(first, int(i - N[i] + 1)) to i; its values that are not the marker are
// added from the oldest on.
inline Series WalkSum(Series const& x, Series const& n) {
    std::size_t const length = std::min(x.size(), n.size());
    std::size_t const first = FirstValid(x, length);
    int const f = static_cast<int>(first);
    Series out(first, M);
    out.reserve(length);
    for (std::size_t i = first; i < length; ++i) {
        int start = WindowStart(static_cast<double>(i) - n[i] + 1.0);
        if (start < f) start = f;
        double sum = 0.0;
        for (int j = start; j <= static_cast<int>(i); ++j) {
            if (x[j] != M) sum += x[j];
        }
        out.push_back(sum);
    }
    return out;
}

// COUNT with a series N: the true bars of the last N[i] bars, from the first
// valid bar on.
inline Series WalkCount(Series const& x, Series const& n) {
    std::size_t const length = std::min(x.size(), n.size());
    std::size_t const first = FirstValid(x, length);
    Series out(first, M);
    out.reserve(length);
    for (std::size_t i = first; i < length; ++i) {
        // Bars before the first are markers and never true, so "from the
        // first" and "from bar 0" count the same; a count too large for 64
        // bits reaches bar 0.
        std::size_t start = first;
        if (n[i] > 0.0 && n[i] < 18446744073709551616.0) {
            std::uint64_t const bars = static_cast<std::uint64_t>(n[i]);
            if (bars != 0) start = bars > i ? 0 : i + 1 - bars;
        } else if (n[i] > 0.0) {
            start = 0;
        }
        double count = 0.0;
        for (std::size_t j = start; j <= i; ++j) {
            count += x[j] > 0.0 ? 1.0 : 0.0;
        }
        out.push_back(count);
    }
    return out;
}

}  // namespace walks

#endif
