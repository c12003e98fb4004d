// BACKSET writes each bar once, and BARSSINCEN with a series N finds the
// earliest true bar of a window by one look-up. Here both are compared with
// the plain walks they replace (support/walks/bars.h, bar by bar as the
// functions are defined) on random inputs full of markers, NaN, zeros,
// negative, fractional and huge lengths, and spans of every size.
#include "strategy/reference/backset_strategy.h"
#include "strategy/reference/barssincen_strategy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/random_inputs.h"
#include "support/series_check.h"
#include "support/walks/bars.h"

namespace {

using random_inputs::ForEachSeed;
using series_check::kInf;
using series_check::kNan;
using series_check::M;
using series_check::SameSeries;
using series_check::Text;
using walks::WalkBackSet;
using walks::WalkBarsSinceN;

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
