// The plain walks of SUMBARS and MULAR, bar by bar as the functions are
// defined: every bar walks back afresh. The differential tests hold the fast
// forms to them; the benchmarks time the fast forms against them.
#ifndef FORMULA_TESTS_SUPPORT_WALKS_PRODUCTS_H
#define FORMULA_TESTS_SUPPORT_WALKS_PRODUCTS_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "support/walks/series.h"

namespace walks {

// SUMBARS: from the first valid bar on, walk back from bar i adding the
// values that are not the marker until the sum reaches A[i]; give the bars
// from the last one added to i, or i when bar 0 is passed, or nothing at all
// when NaN keeps the sum from being compared.
inline Series WalkSumBars(Series const& x, Series const& a) {
    std::size_t const length = std::min(x.size(), a.size());
    std::size_t const first = FirstValid(x, length);
    Series out(first, M);
    out.reserve(length);
    for (std::size_t i = first; i < length; ++i) {
        double sum = 0.0;
        bool reached = false;
        std::int64_t j = static_cast<std::int64_t>(i);
        for (; j >= 0; --j) {
            double const value = x[static_cast<std::size_t>(j)];
            if (value == M) {
                continue;
            }
            sum += value;
            if (sum >= a[i]) {
                reached = true;
                break;
            }
        }
        if (reached) {
            out.push_back(static_cast<double>(static_cast<std::int64_t>(i) - j + 1));
        } else if (!std::isnan(sum) && !std::isnan(a[i])) {
            out.push_back(static_cast<double>(i));
        }
    }
    return out;
}

// MULAR: a marker bar gives the marker; else the product of the values that
// are not the marker from trunc(i - N[i] + 1) (bar 0 when N[i] > i) to i, and
// 1 when that start lies beyond i.
inline Series WalkMular(Series const& x, Series const& n) {
    Series out;
    for (std::size_t i = 0; i < x.size() && i < n.size(); ++i) {
        if (x[i] == M) {
            out.push_back(M);
            continue;
        }
        double const bar = static_cast<double>(i);
        double start = 0.0;
        if (!(n[i] > bar)) {
            start = std::trunc((bar - n[i]) + 1.0);
        }
        if (!(start <= bar)) {  // beyond i, NaN included
            out.push_back(1.0);
            continue;
        }
        double product = 1.0;
        for (std::size_t j = static_cast<std::size_t>(start); j <= i; ++j) {
            if (x[j] != M) {
                product *= x[j];
            }
        }
        out.push_back(product);
    }
    return out;
}

}  // namespace walks

#endif
