// The series-length forms of EVERY, EXIST and LONGCROSS answer each bar in
// constant time. Here each is compared with the plain walk over its window
// (support/walks/logic.h, bar by bar as the functions are defined) on random
// inputs full of markers, NaN, zeros, negative, fractional and huge lengths.
#include "strategy/logic/every_strategy.h"
#include "strategy/logic/exist_strategy.h"
#include "strategy/logic/longcross_strategy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/random_inputs.h"
#include "support/series_check.h"
#include "support/walks/logic.h"

namespace {

using random_inputs::ForEachSeed;
using series_check::kInf;
using series_check::kNan;
using series_check::M;
using series_check::Text;
using walks::WalkLongCross;
using walks::WalkWindows;

// ---- Random inputs ----------------------------------------------------------

using Inputs = random_inputs::Inputs<>;

// A condition or price: mostly small values (so equal neighbours and long
// runs are common) with markers, NaN, zero, -0 and negatives among them.
double const kValues[] = {M, kNan, 0.0, -0.0, -1.0, 0.5, 1.0, 1.0, 2.0, 2.0, 3.0, 0.0001};

// Window lengths beside the whole and fractional ones: zero, negative, NaN,
// the marker, infinities, lengths beyond the data, and values that push
// i - N across the int range at small i.
double const kSpecialLengths[] = {0.0,           -0.0,          -1.0,          -2.5,
                                  0.5,           2.9,           kNan,          M,
                                  kInf,          -kInf,         1e300,         -1e300,
                                  1e10,          -1e10,         2147483647.0,  2147483648.0,
                                  2147483649.5,  -2147483647.0, -2147483648.0, -2147483646.5,
                                  -2147483649.0, 4294967296.0,  9.3e18,        -9.3e18};

TEST(LogicDifferentialTest, EveryAndExistWithSeriesLengthMatchTheWalk) {
    ForEachSeed(3000, [&](unsigned seed) {
        Inputs inputs(seed);
        std::size_t const bars = inputs.Length(60);
        std::vector<double> const x = inputs.Values(bars, kValues);
        std::vector<double> const n = inputs.Spans(inputs.Length(bars + 2), bars, kSpecialLengths);
        SCOPED_TRACE("X: " + Text(x) + "\nN: " + Text(n));
        EXPECT_EQ(Every(DataExt(x), DataExt(n)).getRawData(), WalkWindows(x, n, true));
        EXPECT_EQ(Exist(DataExt(x), DataExt(n)).getRawData(), WalkWindows(x, n, false));
    });
}

TEST(LogicDifferentialTest, LongCrossWithSeriesLengthMatchesTheWalk) {
    ForEachSeed(3000, [&](unsigned seed) {
        Inputs inputs(seed);
        std::size_t const bars = inputs.Length(60);
        std::vector<double> const a = inputs.Values(bars, kValues);
        std::vector<double> const b = inputs.Values(inputs.Length(bars + 2), kValues);
        std::vector<double> const n = inputs.Spans(inputs.Length(bars + 2), bars, kSpecialLengths);
        SCOPED_TRACE("A: " + Text(a) + "\nB: " + Text(b) + "\nN: " + Text(n));
        EXPECT_EQ(LongCross(DataExt(a), DataExt(b), DataExt(n)).getRawData(), WalkLongCross(a, b, n));
    });
}

// Long windows over long runs: where a clipped run and a cut window differ.
TEST(LogicDifferentialTest, LongRunsAndLongWindowsMatchTheWalk) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        std::size_t const bars = 400;
        std::vector<double> x;
        std::vector<double> a;
        std::vector<double> b(bars, 1.0);
        std::vector<double> n;
        bool on = true;
        for (std::size_t i = 0; i < bars; ++i) {
            if (random() % 37 == 0) {
                on = !on;
            }
            x.push_back(i < 5 && round % 2 == 0 ? M : (on ? 1.0 : 0.0));
            a.push_back(on ? 0.0 : 2.0);
            n.push_back(static_cast<double>(random() % 120));
        }
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(Every(DataExt(x), DataExt(n)).getRawData(), WalkWindows(x, n, true));
        EXPECT_EQ(Exist(DataExt(x), DataExt(n)).getRawData(), WalkWindows(x, n, false));
        EXPECT_EQ(LongCross(DataExt(a), DataExt(b), DataExt(n)).getRawData(), WalkLongCross(a, b, n));
    }
}

}  // namespace
