// The plain walks of HHV, LLV, HHVBARS and LLVBARS, HOD and LOD, TOPRANGE and
// LOWRANGE, and FINDHIGH, FINDLOW and their BARS forms: each bar's window
// walked afresh, as the functions are defined. The differential tests hold
// the fast forms to them; the benchmarks time the fast forms against them.
#ifndef FORMULA_TESTS_SUPPORT_WALKS_EXTREMES_H
#define FORMULA_TESTS_SUPPORT_WALKS_EXTREMES_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "support/walks/series.h"

namespace walks {

inline bool Better(bool high, double a, double b) { return high ? a > b : a < b; }

// A count as the series forms of HHV and LLV read one: negative and NaN as 0,
// and 2^64 or more as 0 too, the way every count conversion reads it.
inline std::uint64_t Count(double n) {
    if (!(n >= 0.0) || n >= 18446744073709551616.0) {
        return 0;
    }
    return static_cast<std::uint64_t>(n);
}

// HHV/LLV with a series N: at the first valid bar and for a count of 0 the
// bar itself; else a scan from bar i back over the count's bars, cut at bar
// 0, a value replacing the result only when strictly better. The scan starts
// from the first value that is not NaN (NaN when there is none).
inline Series WalkSeriesValue(Series const& x, Series const& n, bool high) {
    std::size_t const length = std::min(x.size(), n.size());
    std::size_t const first = FirstValid(x, length);
    Series out(first, M);
    out.reserve(length);
    for (std::size_t i = first; i < length; ++i) {
        std::uint64_t const k = Count(n[i]);
        if (i == first || k == 0) {
            out.push_back(x[i]);
            continue;
        }
        std::size_t const stop = k > i ? 0 : i - k + 1;
        double result = kNan;
        for (std::size_t j = i + 1; j-- > stop;) {
            if (std::isnan(result) || Better(high, x[j], result)) {
                result = x[j];
            }
        }
        out.push_back(result == M ? 0.0 : result);
    }
    return out;
}

// HHVBARS/LLVBARS with a series N: a fresh queue over the window of bar i,
// from max(first, int(i - N[i] + 1)) (N[i] = 0: from first) to i; 0 for a
// window without a bar.
inline Series WalkSeriesBars(Series const& x, Series const& n, bool high) {
    std::size_t const length = std::min(x.size(), n.size());
    std::size_t const first = FirstValid(x, length);
    Series out(first, M);
    out.reserve(length);
    std::deque<std::int64_t> queue;
    for (std::size_t i = first; i < length; ++i) {
        if (std::isnan(n[i]) || n[i] < 0.0) {
            out.push_back(0.0);
            continue;
        }
        std::int64_t const begin =
            n[i] == 0.0 ? static_cast<std::int64_t>(first)
                        : WindowBegin(i, n[i], static_cast<std::int64_t>(first));
        queue.clear();
        for (std::int64_t j = begin; j <= static_cast<std::int64_t>(i); ++j) {
            while (!queue.empty() && Better(high, x[static_cast<std::size_t>(j)],
                                            x[static_cast<std::size_t>(queue.back())])) {
                queue.pop_back();
            }
            queue.push_back(j);
        }
        out.push_back(queue.empty() ? 0.0 : static_cast<double>(static_cast<std::int64_t>(i) - queue.front()));
    }
    return out;
}

// HOD/LOD: 1 plus the bars of [begin, i) strictly better than bar i.
inline double Rank(Series const& x, std::size_t i, std::int64_t begin, bool high) {
    double rank = 1.0;
    for (std::int64_t j = begin; j < static_cast<std::int64_t>(i); ++j) {
        rank += Better(high, x[static_cast<std::size_t>(j)], x[i]) ? 1.0 : 0.0;
    }
    return rank;
}

// HOD/LOD with a count: the window is cut at bar 0 and only a marker bar
// outputs the marker.
inline Series WalkRankCount(Series const& x, std::uint64_t n, bool high) {
    Series out;
    out.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::int64_t const begin =
            n == 0 ? static_cast<std::int64_t>(i) + 1
                   : (i + 1 >= n ? static_cast<std::int64_t>(i + 1 - n) : 0);
        out.push_back(x[i] == M ? M : Rank(x, i, begin, high));
    }
    return out;
}

// HOD/LOD with a series N: the window starts at int(i - N[i] + 1), not before
// the first bar where neither X nor N holds the marker.
inline Series WalkRankSeries(Series const& x, Series const& n, bool high) {
    std::size_t const length = std::min(x.size(), n.size());
    Series out;
    out.reserve(length);
    std::int64_t first = -1;
    for (std::size_t i = 0; i < length; ++i) {
        if (x[i] == M || n[i] == M) {
            out.push_back(M);
            continue;
        }
        if (first == -1) {
            first = static_cast<std::int64_t>(i);
        }
        std::int64_t const begin = WindowBegin(i, n[i], first);
        out.push_back(Rank(x, i, begin, high));
    }
    return out;
}

// TOPRANGE/LOWRANGE: walk back to the first strictly better bar.
inline Series WalkRuns(Series const& x, bool high) {
    Series out;
    out.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] == M) {
            out.push_back(M);
            continue;
        }
        std::size_t j = i;
        while (j > 0 && !Better(high, x[j - 1], x[i])) {
            --j;
        }
        out.push_back(j == 0 ? static_cast<double>(i) : static_cast<double>(i - j));
    }
    return out;
}

// HHV/LLV/HHVBARS/LLVBARS with a number: leading markers stay, then one
// monotonic queue of bar indices. A bar j leaves when leaves(i, j); the back
// goes while the new value beats it (LLVBARS: is at least as low); the front
// is shown, its value (the marker as 0) or how many bars back it stands.
inline Series WalkSliding(Series const& x, std::function<bool(std::size_t, std::size_t)> const& leaves, bool high,
                          bool latest, bool bars) {
    Series out;
    out.reserve(x.size());
    std::size_t i = 0;
    for (; i < x.size() && x[i] == M; ++i) {
        out.push_back(M);
    }
    std::deque<std::size_t> queue;
    for (; i < x.size(); ++i) {
        while (!queue.empty() && leaves(i, queue.front())) {
            queue.pop_front();
        }
        while (!queue.empty() && (latest ? !Better(high, x[queue.back()], x[i]) && !std::isnan(x[i]) &&
                                               !std::isnan(x[queue.back()])
                                         : Better(high, x[i], x[queue.back()]))) {
            queue.pop_back();
        }
        queue.push_back(i);
        double const front = x[queue.front()];
        out.push_back(bars ? static_cast<double>(i - queue.front()) : (front == M ? 0.0 : front));
    }
    return out;
}

// FINDHIGH/FINDLOW and their BARS forms with counts: at every bar a fresh
// heap over the window, kept by the rules of the selection (an equal value
// replaces the root; moving up never passes an equal parent; moving down
// passes equal children, the left of two equal ones first).
inline Series WalkFind(Series const& x, std::uint64_t n, std::uint64_t m, std::uint64_t t, bool high, bool bars) {
    Series out;
    if (t > m) {
        return out;
    }
    out.reserve(x.size());
    // a worse than b: the heap's root holds the worst value kept.
    auto worse = [&](double a, double b) { return high ? a < b : a > b; };
    std::vector<std::pair<std::size_t, double>> heap;
    auto up = [&](std::size_t q, std::pair<std::size_t, double> c) {
        while (q > 0 && worse(c.second, heap[(q - 1) / 2].second)) {
            heap[q] = heap[(q - 1) / 2];
            q = (q - 1) / 2;
        }
        heap[q] = c;
    };
    auto down = [&](std::size_t length, std::pair<std::size_t, double> c) {
        std::size_t p = 0;
        while (2 * p + 1 < length) {
            std::size_t child = 2 * p + 1;
            if (child + 1 < length && worse(heap[child + 1].second, heap[child].second)) {
                ++child;
            }
            if (worse(c.second, heap[child].second)) {
                break;
            }
            heap[p] = heap[child];
            p = child;
        }
        heap[p] = c;
    };
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] == M || t == 0 || i < n + t - 1) {
            out.push_back(M);
            continue;
        }
        std::size_t const end = i - n;
        std::size_t const begin = end + 1 >= m ? end + 1 - m : 0;
        heap.clear();
        for (std::size_t j = begin; j <= end; ++j) {
            std::pair<std::size_t, double> const c(j, x[j]);
            if (heap.size() < t) {
                heap.push_back(c);
                up(heap.size() - 1, c);
            } else if (!worse(c.second, heap[0].second) && !std::isnan(c.second) && !std::isnan(heap[0].second)) {
                std::size_t const last = heap.size() - 1;
                std::swap(heap[0], heap[last]);
                if (last >= 2) {
                    down(last, heap[0]);
                }
                up(last, c);
            }
        }
        out.push_back(bars ? static_cast<double>(i - heap[0].first) : heap[0].second);
    }
    return out;
}

}  // namespace walks

#endif
