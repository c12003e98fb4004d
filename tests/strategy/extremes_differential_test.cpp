// The series forms of HHV, LLV, HHVBARS and LLVBARS, HOD and LOD in both
// forms, and TOPRANGE and LOWRANGE answer every bar without rescanning its
// window. Here each is compared with the plain walk of its window
// (support/walks/extremes.h, bar by bar as the functions are defined) on
// random inputs full of ties, +0 and -0, markers, NaN and infinities; the
// selection heap of FINDHIGH and FINDLOW is checked against sorting the
// window.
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
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/random_inputs.h"
#include "support/series_check.h"
#include "support/walks/extremes.h"

namespace {

using random_inputs::ForEachSeed;
using series_check::kInf;
using series_check::kNan;
using series_check::M;
using series_check::SameSeries;
using series_check::Series;
using series_check::Text;
using walks::WalkFind;
using walks::WalkRankCount;
using walks::WalkRankSeries;
using walks::WalkRuns;
using walks::WalkSeriesBars;
using walks::WalkSeriesValue;
using walks::WalkSliding;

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
