// BACKSET writes each bar once, and BARSSINCEN with a series N finds the
// earliest true bar of a window by one look-up. Here both are compared with
// the plain walks they replace (kept below, bar by bar as the functions are
// defined) on random inputs full of markers, NaN, zeros, negative,
// fractional and huge lengths, and spans of every size.
#include "strategy/reference/backset_strategy.h"
#include "strategy/reference/barssincen_strategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/random_inputs.h"
#include "support/series_check.h"

namespace {

using random_inputs::ForEachSeed;
using series_check::FirstValid;
using series_check::kInf;
using series_check::kNan;
using series_check::M;
using series_check::SameSeries;
using series_check::Text;
using series_check::WindowStart;

// ---- The walks as defined -------------------------------------------------

// BACKSET: each true bar i from the first valid bar on writes 1 at i - k for
// every k below its span while i - k is not below bar 0. A span past the end
// of a series N marks nothing.
std::vector<double> WalkBackSet(std::vector<double> const& x, std::vector<double> const* spans,
                                double number) {
    std::vector<double> out(x.size(), 0.0);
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
        for (double k = 0.0; k < span && k <= static_cast<double>(i); k += 1.0) {
            out[i - static_cast<std::size_t>(k)] = 1.0;
        }
    }
    return out;
}

// BARSSINCEN with a series N: the window of bar i runs from
// max(first, int(i - N[i] + 1)) to i and is scanned for its first true bar;
// none gives i. The result stops at the shorter of X and N.
std::vector<double> WalkBarsSinceN(std::vector<double> const& x, std::vector<double> const& n) {
    std::size_t const length = std::min(x.size(), n.size());
    std::int64_t const first = static_cast<std::int64_t>(FirstValid(x, length));
    std::vector<double> out(static_cast<std::size_t>(first), M);
    for (std::size_t i = static_cast<std::size_t>(first); i < length; ++i) {
        std::int64_t const begin =
            std::max<std::int64_t>(first, WindowStart(static_cast<double>(i) - n[i] + 1.0));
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

// ---- Random inputs ----------------------------------------------------------

using Inputs = random_inputs::Inputs<>;

// Conditions: values of both truths with markers, NaN, -0 and negatives among
// them; dense or sparse in true bars.
double const kConditions[] = {M, kNan, 0.0, -0.0, -1.0, 0.5, 1.0, 2.0, 0.0001};

// Spans and window lengths beside the whole and fractional ones: zero,
// negative, NaN, the marker, infinities, lengths beyond the data, and values
// that push i - N across the int range.
double const kSpecialSpans[] = {0.0,          -0.0,         -1.0,          -2.5,          0.5,
                                2.9,          kNan,         M,             kInf,          -kInf,
                                1e300,        -1e300,       2147483647.0,  2147483648.0,  2147483649.5,
                                -2147483648.0, -2147483649.0, 4294967296.0, 9.3e18,       -9.3e18};

TEST(BarsDifferentialTest, BackSetMatchesTheWalk) {
    ForEachSeed(3000, [&](unsigned seed) {
        Inputs inputs(seed);
        std::size_t const bars = inputs.Length(60);
        std::vector<double> const x = inputs.Values(bars, kConditions, true);
        double const number = inputs.Span(bars, kSpecialSpans);
        // N as long as X, shorter, or longer.
        std::vector<double> const n = inputs.Spans(inputs.Length(bars + 2), bars, kSpecialSpans);
        SCOPED_TRACE("X: " + Text(x) + "\nnumber N: " + Text({number}) + "\nseries N: " + Text(n));
        EXPECT_TRUE(SameSeries(BackSet(DataExt(x), number).getRawData(), WalkBackSet(x, nullptr, number)));
        EXPECT_TRUE(SameSeries(BackSet(DataExt(x), DataExt(n)).getRawData(), WalkBackSet(x, &n, 0.0)));
    });
}

TEST(BarsDifferentialTest, BarsSinceNWithSeriesLengthMatchesTheWalk) {
    ForEachSeed(3000, [&](unsigned seed) {
        Inputs inputs(seed);
        std::size_t const bars = inputs.Length(60);
        std::vector<double> const x = inputs.Values(bars, kConditions, true);
        std::vector<double> const n = inputs.Spans(inputs.Length(bars + 2), bars, kSpecialSpans);
        SCOPED_TRACE("X: " + Text(x) + "\nN: " + Text(n));
        EXPECT_TRUE(SameSeries(BarsSinceN(DataExt(x), DataExt(n)).getRawData(), WalkBarsSinceN(x, n)));
    });
}

// Long series with long, overlapping spans of changing length: where a span
// that reaches further back than the one before must still mark its bars.
TEST(BarsDifferentialTest, LongSpansMatchTheWalk) {
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        std::size_t const bars = 500;
        std::vector<double> x;
        std::vector<double> n;
        for (std::size_t i = 0; i < bars; ++i) {
            x.push_back(i < 7 && round % 2 == 0 ? M : (random() % 9 == 0 ? 1.0 : 0.0));
            n.push_back(static_cast<double>(random() % 150) + (random() % 2 == 0 ? 0.0 : 0.5));
        }
        double const number = static_cast<double>(random() % 300);
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_TRUE(SameSeries(BackSet(DataExt(x), number).getRawData(), WalkBackSet(x, nullptr, number)));
        EXPECT_TRUE(SameSeries(BackSet(DataExt(x), DataExt(n)).getRawData(), WalkBackSet(x, &n, 0.0)));
        EXPECT_TRUE(SameSeries(BarsSinceN(DataExt(x), DataExt(n)).getRawData(), WalkBarsSinceN(x, n)));
    }
}

}  // namespace
