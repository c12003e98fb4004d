// The per-bar math functions called through Exec, for what formulas cannot
// reach: series of different lengths, drawings as arguments, the cap on the
// decimals of ROUND2, and RAND's range, shape and use of the draws.
// Formula-level behaviour is in tests/cases/math_*.cases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "strategy/math/pow_strategy.h"
#include "strategy/math/round2_strategy.h"
#include "support/series_check.h"

namespace {

using series_check::Bars;
using series_check::Call;
using series_check::D;
using series_check::ExecCase;
using series_check::kInf;
using series_check::kNan;
using series_check::M;
using series_check::N;
using series_check::RunAll;
using series_check::S;
using series_check::SameSeries;
using series_check::Series;
using series_check::T;

TEST(MathExecTest, LengthsAndKinds) {
    Environment env = Bars(3);
    std::vector<ExecCase> const cases = {
        {"longer first side", "MAX", {S({1, 5, 2, 9, 4}), S({3, 3, 3})}, {3, 5, 3}},
        {"longer second side", "MIN", {S({1, 5}), S({3, 3, 0})}, {1, 3}},
        {"number against a longer series", "MAX", {N(4), S({1, 5, 2, 9, 4})}, {4, 5, 4}},
        {"series against fewer bars", "POW", {S({2, 3, 4, 5}), N(2)}, {4, 9, 16}},
        {"empty side", "POW", {S({}), S({1, 2})}, {}},
        {"series divisor shorter", "MOD", {S({7, 8, 9, 10}), S({3, 3})}, {1, 2}},
        {"series divisor longer", "MOD", {S({7}), S({3, 3, 3})}, {1}},
        {"number dividend has no bars", "MOD", {N(7), S({3, 3, 3})}, {}},
        {"drawing divisor", "MOD", {S({7, 8}), D()}, {}},
        {"drawing side", "MAX", {D(), N(1)}, {}},
        {"drawing argument", "SQRT", {D()}, {}},
        {"text argument", "LN", {T("2")}, {}},
        {"number over the bars", "ABS", {N(-2)}, {2, 2, 2}},
        {"series longer than the bars", "ABS", {S({-1, -2, -3, -4, -5})}, {1, 2, 3, 4, 5}},
        {"decimals series shorter than X", "ROUND2", {S({1.26, 2.5, 3.5, 4.5}), S({1, 0})}, {1.3, 3}},
        {"decimals series longer than X", "ROUND2", {S({1.26}), S({1, 0, 2})}, {1.3}},
        {"decimals number over a series", "ROUND2", {S({1.26, -1.25}), N(1)}, {1.3, -1.2}},
        {"number X has no bars", "ROUND2", {N(1.26), N(1)}, {}},
        {"series N, number X", "ROUND2", {N(1.26), S({1, 1})}, {}},
        {"RAND of a drawing", "RAND", {D()}, {}},
    };
    RunAll(cases, env);
}

TEST(MathExecTest, Round2WithoutUsableDecimalsIsEmpty) {
    Environment env = Bars(2);
    for (DataExt const& n : {T("2"), D()}) {
        DataExt const result = Call("ROUND2", {S({1.5, 2.5}), n}, env);
        EXPECT_TRUE(result.isListType());
        EXPECT_TRUE(result.getRawData().empty());
    }
}

// The rounding with no bound on the count, step by step.
double Round2Literal(double x, std::uint64_t decimals) {
    double const whole = std::floor(x);
    double f = x - whole;
    for (std::uint64_t k = 0; k < decimals; ++k) f *= 10.0;
    f = std::floor(f + 0.5);
    for (std::uint64_t k = 0; k < decimals; ++k) f /= 10.0;
    return whole + f;
}

TEST(MathRound2Test, CappedCountGivesTheUncappedResult) {
    std::mt19937_64 random(20261231);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-330, 310);
    std::vector<double> values = {0.0, -0.0, 5e-324, -5e-324, 1e-300, 0.5, -0.5, 1e300, kInf, -kInf, kNan};
    for (int i = 0; i < 300; ++i) {
        values.push_back(std::ldexp(mantissa(random), exponent(random)));
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random) % 20));
    }
    std::uint64_t const counts[] = {600, 632, 700, 1023, 1024, 1025, 2000, 5000};
    for (double x : values) {
        for (std::uint64_t count : counts) {
            SCOPED_TRACE(series_check::Text({x}) + " with " + std::to_string(count));
            EXPECT_TRUE(series_check::Same(Round2Item(x, count), Round2Literal(x, count)));
        }
        // Far past the cap only the capped form can be run.
        EXPECT_TRUE(series_check::Same(Round2Item(x, UINT64_MAX), Round2Literal(x, 5000)));
    }
}

// Exec widens a number exponent; the constant form, kept for callers that
// have one, must give the same bars.
TEST(MathPowTest, ConstantExponentMatchesTheWidenedOne) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> value(-20.0, 20.0);
    Series bases = {M, kNan, kInf, -kInf, 0.0, -0.0, -8.0, 1e300};
    for (int i = 0; i < 200; ++i) bases.push_back(value(random));
    Series exponents = {M, kNan, kInf, -kInf, 0.0, -0.0, 0.5, 1.0 / 3.0, -1.0, 400.0, 3.0};
    for (int i = 0; i < 50; ++i) exponents.push_back(value(random));
    DataExt const x = S(bases);
    for (double y : exponents) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(SameSeries(Pow(x, y).getRawData(), Pow(x, S(Series(bases.size(), y))).getRawData()));
    }
}

bool InRange(double value, double low, double high) {
    return value == std::floor(value) && value >= low && value <= high;
}

TEST(RandTest, NumberBoundIsDrawnOnceForAllBars) {
    Environment env = Bars(50);
    struct Case {
        double bound;
        double high;
    } const cases[] = {{6, 6}, {6.9, 6}, {-6, 6}, {-6.9, 6}, {1, 1}, {M, 100000}, {2147483647, 2147483647}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.bound);
        for (int run = 0; run < 20; ++run) {
            Series const out = Call("RAND", {N(c.bound)}, env).getRawData();
            ASSERT_EQ(out.size(), 50u);
            EXPECT_TRUE(InRange(out[0], 1, c.high)) << out[0];
            for (double value : out) EXPECT_EQ(value, out[0]);
        }
    }
}

TEST(RandTest, SeriesBoundDrawsAtEveryBar) {
    Environment env = Bars(2);
    Series bounds;
    for (int i = 0; i < 400; ++i) bounds.push_back(i % 4 == 3 ? M : (i % 2 ? -6.5 : 6.0));
    Series const out = Call("RAND", {S(bounds)}, env).getRawData();
    ASSERT_EQ(out.size(), bounds.size());
    bool differ = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (bounds[i] == M) {
            EXPECT_EQ(out[i], M) << "bar " << i;
        } else {
            EXPECT_TRUE(InRange(out[i], 1, 6)) << "bar " << i << ": " << out[i];
            differ = differ || out[i] != out[0];
        }
    }
    EXPECT_TRUE(differ) << "every bar got the same draw";
}

// Seeded here only to see which draws a call takes: the value of a draw r
// for the bound n is r % n + 1, the marker bar takes none, and a number
// bound takes one even with no bars.
TEST(RandTest, DrawsAreTakenInBarOrderAndSkipTheMarker) {
    std::srand(12345);
    int const r0 = std::rand();
    int const r1 = std::rand();
    int const r2 = std::rand();
    int const r3 = std::rand();
    int const r4 = std::rand();
    std::srand(12345);
    Environment none;
    Series const out = Call("RAND", {S({6, M, 0, 6})}, none).getRawData();
    // The bar whose bound has no whole part takes its draw and gives the marker.
    EXPECT_TRUE(SameSeries(out, {double(r0 % 6 + 1), M, M, double(r2 % 6 + 1)}));
    (void)r1;
    (void)r3;
    EXPECT_TRUE(Call("RAND", {N(6)}, none).getRawData().empty());
    EXPECT_EQ(std::rand(), r4) << "RAND(6) with no bars did not take its one draw";
}

}  // namespace
