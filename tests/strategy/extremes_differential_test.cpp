// The series forms of HHV, LLV, HHVBARS and LLVBARS, HOD and LOD in both
// forms, and TOPRANGE and LOWRANGE answer every bar without rescanning its
// window. Here each is compared with the plain walk of its window (kept
// below, bar by bar as the functions are defined) on random inputs full of
// ties, +0 and -0, markers, NaN and infinities; the selection heap of
// FINDHIGH and FINDLOW is checked against sorting the window.
#include "strategy/reference/findhigh_strategy.h"
#include "strategy/reference/findhighbars_strategy.h"
#include "strategy/reference/findlow_strategy.h"
#include "strategy/reference/findlowbars_strategy.h"
#include "strategy/reference/hhv_strategy.h"
#include "strategy/reference/hhvbars_strategy.h"
#include "strategy/reference/hod_strategy.h"
#include "strategy/reference/llv_strategy.h"
#include "strategy/reference/llvbars_strategy.h"
#include "strategy/reference/lod_strategy.h"
#include "strategy/reference/lowrange_strategy.h"
#include "strategy/reference/toprange_strategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/random_inputs.h"
#include "support/series_check.h"

namespace {

using series_check::FirstValid;
using random_inputs::ForEachSeed;
using series_check::kInf;
using series_check::kNan;
using series_check::M;
using series_check::SameSeries;
using series_check::Series;
using series_check::Text;
using series_check::WindowStart;

bool Better(bool high, double a, double b) { return high ? a > b : a < b; }

// A count as the functions read one from a series: negative and NaN as 0,
// and 2^64 or more as 0 too, the way every count conversion reads it.
std::uint64_t Count(double n) {
    if (!(n >= 0.0) || n >= 18446744073709551616.0) {
        return 0;
    }
    return static_cast<std::uint64_t>(n);
}

// ---- The walks as defined -----------------------------------------------

// HHV/LLV with a series N: at the first valid bar and for a count of 0 the
// bar itself; else a scan from bar i back over the count's bars, cut at bar
// 0, a value replacing the result only when strictly better. The scan starts
// from the first value that is not NaN (NaN when there is none).
Series WalkSeriesValue(Series const& x, Series const& n, bool high) {
    std::size_t const length = std::min(x.size(), n.size());
    std::size_t const first = FirstValid(x, length);
    Series out(first, M);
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
Series WalkSeriesBars(Series const& x, Series const& n, bool high) {
    std::size_t const length = std::min(x.size(), n.size());
    std::size_t const first = FirstValid(x, length);
    Series out(first, M);
    for (std::size_t i = first; i < length; ++i) {
        if (std::isnan(n[i]) || n[i] < 0.0) {
            out.push_back(0.0);
            continue;
        }
        std::int64_t const begin =
            n[i] == 0.0 ? static_cast<std::int64_t>(first)
                        : std::max<std::int64_t>(static_cast<std::int64_t>(first),
                                                 WindowStart(static_cast<double>(i) - n[i] + 1.0));
        std::deque<std::int64_t> queue;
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

double Rank(Series const& x, std::size_t i, std::int64_t begin, bool high) {
    double rank = 1.0;
    for (std::int64_t j = begin; j < static_cast<std::int64_t>(i); ++j) {
        if (Better(high, x[static_cast<std::size_t>(j)], x[i])) {
            rank += 1.0;
        }
    }
    return rank;
}

// HOD/LOD with a count: the window is cut at bar 0 and only a marker bar
// outputs the marker.
Series WalkRankCount(Series const& x, std::uint64_t n, bool high) {
    Series out;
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
Series WalkRankSeries(Series const& x, Series const& n, bool high) {
    std::size_t const length = std::min(x.size(), n.size());
    Series out;
    std::int64_t first = -1;
    for (std::size_t i = 0; i < length; ++i) {
        if (x[i] == M || n[i] == M) {
            out.push_back(M);
            continue;
        }
        if (first == -1) {
            first = static_cast<std::int64_t>(i);
        }
        std::int64_t const begin = std::max<std::int64_t>(first, WindowStart(static_cast<double>(i) - n[i] + 1.0));
        out.push_back(Rank(x, i, begin, high));
    }
    return out;
}

// TOPRANGE/LOWRANGE: walk back to the first strictly better bar.
Series WalkRuns(Series const& x, bool high) {
    Series out;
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
Series WalkSliding(Series const& x, std::function<bool(std::size_t, std::size_t)> const& leaves, bool high,
                   bool latest, bool bars) {
    Series out;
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
Series WalkFind(Series const& x, std::uint64_t n, std::uint64_t m, std::uint64_t t, bool high, bool bars) {
    Series out;
    if (t > m) {
        return out;
    }
    // a worse than b: the heap's root holds the worst value kept.
    auto worse = [&](double a, double b) { return high ? a < b : a > b; };
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] == M || t == 0 || i < n + t - 1) {
            out.push_back(M);
            continue;
        }
        std::size_t const end = i - n;
        std::size_t const begin = end + 1 >= m ? end + 1 - m : 0;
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

// ---- Random inputs --------------------------------------------------------

using Inputs = random_inputs::Inputs<>;

// Small values (ties are common) with markers, NaN, +0, -0, negatives and
// infinities among them.
double const kValues[] = {M,   kNan, 0.0, -0.0, -1.0, 0.5, 1.0,  1.0,
                          2.0, 2.0,  3.0, 3.0,  kInf, -kInf, -1e5 + 1, 7.0};

// Window lengths beside the whole and fractional ones: zero, negative, NaN,
// the marker, infinities, beyond the data, and across the int range.
double const kSpecialLengths[] = {0.0,  -0.0,  -1.0, -2.5,  0.5,    2.9,    kNan,          M,
                                  kInf, -kInf, 1e300, -1e300, 1e10, -1e10, 2147483648.0, -2147483648.0,
                                  2147483649.5, 4294967296.0, 9.3e18, 1.9e19};

TEST(ExtremesDifferentialTest, SeriesWindowsMatchTheWalk) {
    ForEachSeed(3000, [&](unsigned seed) {
        Inputs inputs(seed);
        std::size_t const bars = inputs.Length(60);
        Series const x = inputs.Values(bars, kValues);
        Series const n = inputs.Spans(inputs.Length(bars + 2), bars, kSpecialLengths);
        SCOPED_TRACE("X: " + Text(x) + "\nN: " + Text(n));
        EXPECT_TRUE(SameSeries(Hhv(DataExt(x), DataExt(n)).getRawData(), WalkSeriesValue(x, n, true)));
        EXPECT_TRUE(SameSeries(Llv(DataExt(x), DataExt(n)).getRawData(), WalkSeriesValue(x, n, false)));
        EXPECT_TRUE(SameSeries(HhvBars(DataExt(x), DataExt(n)).getRawData(), WalkSeriesBars(x, n, true)));
        EXPECT_TRUE(SameSeries(LlvBars(DataExt(x), DataExt(n)).getRawData(), WalkSeriesBars(x, n, false)));
        EXPECT_TRUE(SameSeries(Hod(DataExt(x), DataExt(n)).getRawData(), WalkRankSeries(x, n, true)));
        EXPECT_TRUE(SameSeries(Lod(DataExt(x), DataExt(n)).getRawData(), WalkRankSeries(x, n, false)));
    });
}

TEST(ExtremesDifferentialTest, RanksWithCountAndRunsMatchTheWalk) {
    static const std::uint64_t kCounts[] = {0, 1, 2, 3, 5, 20, 61, UINT64_MAX, UINT64_MAX - 1, 1ull << 63};
    ForEachSeed(3000, [&](unsigned seed) {
        Inputs inputs(seed);
        Series const x = inputs.Values(inputs.Length(60), kValues);
        std::uint64_t const n = kCounts[inputs.Pick(sizeof kCounts / sizeof kCounts[0])];
        SCOPED_TRACE("X: " + Text(x) + "\nN: " + std::to_string(n));
        EXPECT_TRUE(SameSeries(Hod(DataExt(x), n).getRawData(), WalkRankCount(x, n, true)));
        EXPECT_TRUE(SameSeries(Lod(DataExt(x), n).getRawData(), WalkRankCount(x, n, false)));
        EXPECT_TRUE(SameSeries(TopRange(DataExt(x)).getRawData(), WalkRuns(x, true)));
        EXPECT_TRUE(SameSeries(LowRange(DataExt(x)).getRawData(), WalkRuns(x, false)));
    });
}

// Monotone and constant series: the longest runs and the widest windows.
TEST(ExtremesDifferentialTest, MonotoneSeriesMatchTheWalk) {
    for (int shape = 0; shape < 3; ++shape) {
        Series x;
        for (int i = 0; i < 300; ++i) {
            x.push_back(shape == 0 ? i : (shape == 1 ? -i : 4.0));
        }
        Series const n(x.size(), 300.0);
        SCOPED_TRACE("shape " + std::to_string(shape));
        EXPECT_TRUE(SameSeries(TopRange(DataExt(x)).getRawData(), WalkRuns(x, true)));
        EXPECT_TRUE(SameSeries(LowRange(DataExt(x)).getRawData(), WalkRuns(x, false)));
        EXPECT_TRUE(SameSeries(Hod(DataExt(x), 300).getRawData(), WalkRankCount(x, 300, true)));
        EXPECT_TRUE(SameSeries(Lod(DataExt(x), DataExt(n)).getRawData(), WalkRankSeries(x, n, false)));
        EXPECT_TRUE(SameSeries(HhvBars(DataExt(x), DataExt(n)).getRawData(), WalkSeriesBars(x, n, true)));
        EXPECT_TRUE(SameSeries(Llv(DataExt(x), DataExt(n)).getRawData(), WalkSeriesValue(x, n, false)));
    }
}

// The root of the selection heap is the T-th best value of the window,
// equal values counted separately.
TEST(ExtremesDifferentialTest, SelectionKeepsTheTthExtreme) {
    ForEachSeed(2000, [&](unsigned seed) {
        std::mt19937 random(seed);
        std::size_t const bars = 1 + random() % 40;
        Series x;
        for (std::size_t i = 0; i < bars; ++i) {
            x.push_back(static_cast<double>(random() % 6) - 2.0);
        }
        std::uint64_t const n = random() % 4;
        std::uint64_t const m = 1 + random() % 12;
        std::uint64_t const t = 1 + random() % m;
        SCOPED_TRACE("X: " + Text(x));
        for (bool high : {true, false}) {
            Series expected;
            for (std::size_t i = 0; i < bars; ++i) {
                if (i < n + t - 1) {
                    expected.push_back(M);
                    continue;
                }
                std::size_t const end = i - n;
                std::size_t const begin = end + 1 >= m ? end + 1 - m : 0;
                Series window(x.begin() + static_cast<std::ptrdiff_t>(begin),
                              x.begin() + static_cast<std::ptrdiff_t>(end) + 1);
                std::sort(window.begin(), window.end());
                expected.push_back(high ? window[window.size() - t] : window[t - 1]);
            }
            DataExt const got = high ? FindHigh(DataExt(x), n, m, t) : FindLow(DataExt(x), n, m, t);
            EXPECT_TRUE(SameSeries(got.getRawData(), expected)) << (high ? "FINDHIGH" : "FINDLOW");
        }
    });
}

// Number windows of every kind over values with ties, +0 and -0, markers,
// NaN (rare or common) and infinities: whole, fractional, below 1, NaN and
// huge for HHV's double; counts from 1 to past the data for the others.
TEST(ExtremesDifferentialTest, NumberWindowsMatchTheQueue) {
    static const double kSpans[] = {1.0, 2.0, 3.0, 5.0, 20.0, 64.0, 0.5, 2.5, -1.0, -0.0, kNan, kInf, 1e300,
                                    4503599627370496.0, 4503599627370497.0};
    ForEachSeed(400, [&](unsigned seed) {
        Inputs inputs(seed);
        std::size_t const bars = inputs.Pick(300);
        std::size_t const nans = inputs.Pick(3) == 0 ? 4 : 200;
        std::size_t const spread = inputs.Pick(2) == 0 ? 4 : 100;
        std::size_t const leading = inputs.Leading(bars);
        Series x;
        for (std::size_t i = 0; i < bars; ++i) {
            std::size_t const kind = inputs.Pick(nans);
            if (i < leading) {
                x.push_back(M);
            } else if (kind == 0) {
                x.push_back(kNan);
            } else if (kind == 1) {
                x.push_back(inputs.Pick(kValues));
            } else {
                x.push_back(static_cast<double>(inputs.Pick(spread)) - static_cast<double>(spread / 2));
            }
        }
        double const span = inputs.Pick(2) == 0 ? inputs.Pick(kSpans) : static_cast<double>(1 + inputs.Pick(bars + 3));
        std::uint64_t const count = inputs.Pick(6) == 0 ? 18446744073709551615ull : 1 + inputs.Pick(bars + 3);
        SCOPED_TRACE("X: " + Text(x) + "\nspan " + std::to_string(span) + " count " + std::to_string(count));
        auto by_span = [&](std::size_t i, std::size_t j) {
            return static_cast<double>(j) <= static_cast<double>(i) - span;
        };
        auto by_count = [&](std::size_t i, std::size_t j) { return i - j >= count; };
        EXPECT_TRUE(SameSeries(Hhv(DataExt(x), span).getRawData(), WalkSliding(x, by_span, true, false, false)));
        EXPECT_TRUE(SameSeries(Llv(DataExt(x), count).getRawData(), WalkSliding(x, by_count, false, false, false)));
        EXPECT_TRUE(SameSeries(HhvBars(DataExt(x), count).getRawData(), WalkSliding(x, by_count, true, false, true)));
        EXPECT_TRUE(SameSeries(LlvBars(DataExt(x), count).getRawData(), WalkSliding(x, by_count, false, true, true)));
    });
}

// Count windows long enough to go through the ranked window, and short
// ones, over values with ties, +0 and -0, markers, rare NaN and infinities:
// every output, the BARS forms' choice among equal values included, is the
// one the heap's own moves give.
TEST(ExtremesDifferentialTest, FindWithCountsMatchesTheHeap) {
    ForEachSeed(150, [&](unsigned seed) {
        Inputs inputs(seed);
        std::size_t const bars = 1 + inputs.Pick(500);
        // Few distinct values in one series of three, many in the others.
        std::size_t const spread = inputs.Pick(3) == 0 ? 4 : 200;
        std::size_t const leading = inputs.Leading(bars);
        Series x;
        for (std::size_t i = 0; i < bars; ++i) {
            std::size_t const kind = inputs.Pick(400);
            if (i < leading || kind == 0) {
                x.push_back(M);
            } else if (kind == 1) {
                x.push_back(kNan);
            } else if (kind == 2) {
                x.push_back(inputs.Pick(2) == 0 ? kInf : -kInf);
            } else if (kind < 40) {
                x.push_back(inputs.Pick(2) == 0 ? 0.0 : -0.0);
            } else {
                x.push_back(static_cast<double>(inputs.Pick(spread)) - static_cast<double>(spread / 2));
            }
        }
        static const std::uint64_t kWindows[] = {1, 3, 20, 64, 65, 66, 100, 250, 600};
        std::uint64_t const m = kWindows[inputs.Pick(sizeof kWindows / sizeof kWindows[0])];
        std::uint64_t const n = inputs.Pick(4) == 0 ? 0 : inputs.Pick(30);
        std::uint64_t const t = inputs.Pick(8) == 0 ? m : 1 + inputs.Pick(static_cast<std::size_t>(std::min<std::uint64_t>(m, 12)));
        SCOPED_TRACE("X: " + Text(x) + "\nN " + std::to_string(n) + " M " + std::to_string(m) + " T " + std::to_string(t));
        EXPECT_TRUE(SameSeries(FindHigh(DataExt(x), n, m, t).getRawData(), WalkFind(x, n, m, t, true, false)));
        EXPECT_TRUE(SameSeries(FindLow(DataExt(x), n, m, t).getRawData(), WalkFind(x, n, m, t, false, false)));
        EXPECT_TRUE(SameSeries(FindHighBars(DataExt(x), n, m, t).getRawData(), WalkFind(x, n, m, t, true, true)));
        EXPECT_TRUE(SameSeries(FindLowBars(DataExt(x), n, m, t).getRawData(), WalkFind(x, n, m, t, false, true)));
    });
}

}  // namespace

namespace {

// Windows longer than the short ones counted or scanned directly, over
// values with many ties, markers and NaN.
TEST(ExtremesDifferentialTest, LongWindowsMatchTheWalk) {
    static const std::uint64_t kCounts[] = {47, 48, 49, 50, 100, 299, 300, 1000};
    ForEachSeed(60, [&](unsigned seed) {
        Inputs inputs(seed);
        std::size_t const bars = 300;
        Series const x = inputs.Values(bars, kValues);
        Series n;
        for (std::size_t i = 0; i < bars; ++i) {
            n.push_back(inputs.Pick(5) == 0 ? inputs.Span(bars, kSpecialLengths)
                                            : static_cast<double>(inputs.Pick(bars + 20)) + 0.5 * static_cast<double>(inputs.Pick(2)));
        }
        std::uint64_t const count = kCounts[seed % (sizeof kCounts / sizeof kCounts[0])];
        SCOPED_TRACE("X: " + Text(x) + "\nN: " + Text(n));
        EXPECT_TRUE(SameSeries(Hod(DataExt(x), count).getRawData(), WalkRankCount(x, count, true)));
        EXPECT_TRUE(SameSeries(Lod(DataExt(x), count).getRawData(), WalkRankCount(x, count, false)));
        EXPECT_TRUE(SameSeries(Hod(DataExt(x), DataExt(n)).getRawData(), WalkRankSeries(x, n, true)));
        EXPECT_TRUE(SameSeries(Lod(DataExt(x), DataExt(n)).getRawData(), WalkRankSeries(x, n, false)));
        EXPECT_TRUE(SameSeries(Hhv(DataExt(x), DataExt(n)).getRawData(), WalkSeriesValue(x, n, true)));
        EXPECT_TRUE(SameSeries(Llv(DataExt(x), DataExt(n)).getRawData(), WalkSeriesValue(x, n, false)));
        EXPECT_TRUE(SameSeries(HhvBars(DataExt(x), DataExt(n)).getRawData(), WalkSeriesBars(x, n, true)));
        EXPECT_TRUE(SameSeries(LlvBars(DataExt(x), DataExt(n)).getRawData(), WalkSeriesBars(x, n, false)));
    });
}

}  // namespace
