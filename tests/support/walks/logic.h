// The plain walks of EVERY, EXIST and LONGCROSS with a series N: each bar's
// window walked afresh, as the functions are defined. The differential tests
// hold the fast forms to them; the benchmarks time the fast forms against
// them.
#ifndef FORMULA_TESTS_SUPPORT_WALKS_LOGIC_H
#define FORMULA_TESTS_SUPPORT_WALKS_LOGIC_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "support/walks/series.h"

namespace walks {

// EVERY and EXIST with a series N: the window of bar i runs from
// max(first, int(i - N[i] + 1)) to i; EVERY walks it keeping a run of true bars
// and compares the final run with N[i]; EXIST looks for one true bar.
inline Series WalkWindows(Series const& x, Series const& n, bool every) {
    std::size_t const length = std::min(x.size(), n.size());
    std::int64_t const first = static_cast<std::int64_t>(FirstValid(x, length));
    Series out(static_cast<std::size_t>(first), M);
    out.reserve(length);
    for (std::size_t i = static_cast<std::size_t>(first); i < length; ++i) {
        std::int64_t const begin = WindowBegin(i, n[i], first);
        double run = 0.0;
        bool any = false;
        for (std::int64_t j = begin; j <= static_cast<std::int64_t>(i); ++j) {
            bool const on = x[static_cast<std::size_t>(j)] > 0.0;
            run = on ? run + 1.0 : 0.0;
            any = any || on;
        }
        out.push_back(every ? (run == n[i] ? 1.0 : 0.0) : (any ? 1.0 : 0.0));
    }
    return out;
}

// LONGCROSS with a series N: from max(first, int(i - N[i])) to i-1, count the
// bars in a row with A below B; 1 when that count reaches N[i] and A[i] > B[i].
inline Series WalkLongCross(Series const& a, Series const& b, Series const& n) {
    Series out;
    std::int64_t first = -1;
    for (std::size_t i = 0; i < a.size() && i < b.size() && i < n.size(); ++i) {
        if (first == -1) {
            if (a[i] == M || b[i] == M) {
                out.push_back(M);
                continue;
            }
            first = static_cast<std::int64_t>(i);
        }
        std::int64_t const begin =
            std::max<std::int64_t>(first, WindowStart(static_cast<double>(i) - n[i]));
        double count = 0.0;
        for (std::int64_t j = begin; j < static_cast<std::int64_t>(i); ++j) {
            std::size_t const k = static_cast<std::size_t>(j);
            count = a[k] < b[k] ? count + 1.0 : 0.0;
        }
        out.push_back(count >= n[i] && a[i] > b[i] ? 1.0 : 0.0);
    }
    return out;
}

}  // namespace walks

#endif
