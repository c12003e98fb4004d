// The statistics family where the formula tables cannot reach: series of
// unequal length, the exact NaN and -0.0 of empty windows, counts near 2^64,
// and a cross-check of the running sums of the count forms against the
// fresh sums of the series forms on random series.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/series_check.h"

namespace {

using series_check::kNan;
using series_check::M;
using series_check::N;
using series_check::S;
using series_check::SameSeries;
using series_check::Series;
using series_check::T;

struct Case {
    const char* name;
    std::vector<DataExt> args;
    Series expected;
};

// Each case with no bar rows.
void RunCases(std::vector<Case> const& cases) {
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Environment env;
        series_check::ExpectSeries(c.name, c.args, env, c.expected);
    }
}

TEST(StatisticsTest, SeriesOfUnequalLength) {
    // r of two points on a rising line, as the divisions round it.
    double const r2 = 1 / (std::sqrt(2.0) * std::sqrt(0.5));
    RunCases({
        // Count forms of the pairs stop at the shorter series.
        {"COVAR", {S({1, 2, 3, 4}), S({2, 4, 6}), N(2)}, {M, 0.5, 0.5}},
        {"COVAR", {S({1, 2}), S({2, 4, 6, 8}), N(2)}, {M, 0.5}},
        {"RELATE", {S({1, 2, 3, 4}), S({2, 4, 6}), N(2)}, {M, r2, r2}},
        {"RELATE", {S({1, 2}), S({2, 4, 6, 8}), N(2)}, {M, r2}},
        // The COVAR shortcut has the length of X whatever Y is.
        {"COVAR", {S({1, 2, 3, 4}), S({2}), N(1)}, {M, M, M, M}},
        {"COVAR", {S({1, 2, 3}), S({}), N(0)}, {M, M, M}},
        {"COVAR", {S({1, 2, 3}), N(5), N(1)}, {M, M, M}},
        // Series forms stop at the shortest of every series they read.
        {"COVAR", {S({1, 2, 3, 4}), S({2, 4, 6, 8}), S({2, 2})}, {0, 0.5}},
        {"COVAR", {S({1, 2, 3, 4}), S({2, 4, 6}), S({2, 2, 2, 2})}, {0, 0.5, 0.5}},
        {"RELATE", {S({1, 2, 3}), S({2, 4, 6, 8}), S({2, 2, 2, 2})}, {M, r2, r2}},
        {"RELATE", {S({1, 2, 3, 4}), S({2, 4, 6, 8}), S({})}, {}},
        {"COVAR", {S({}), S({2, 4}), S({2, 2})}, {}},
        {"VAR", {S({1, 2, 3, 4}), S({3, 3})}, {M, 0.5}},
        {"STDP", {S({1, 2, 3, 4}), S({})}, {}},
        {"AVEDEV", {S({1, 2}), S({3, 3, 3, 3})}, {0, 0.5}},
        {"SLOPE", {S({1, 3, 5, 7}), S({3, 3})}, {1, 2}},
        {"FORCAST", {S({1, 3}), S({3, 3, 3, 3})}, {1, 3}},
        // The leading markers of the pairs also stop at the shorter series.
        {"COVAR", {S({M, M, M, M}), S({1, 2}), N(2)}, {M, M}},
        {"RELATE", {S({1, 2}), S({M, M, M}), S({2, 2, 2})}, {M, M}},
    });
}

TEST(StatisticsTest, EmptyWindowsAndShortcutsBitForBit) {
    Series const x = {1, 2, 3};
    DataExt const next = S({0, 0, 0});   // start at i + 1
    DataExt const beyond = S({-1, -5, M});  // start at i + 2 or later
    RunCases({
        {"AVEDEV", {S(x), next}, {kNan, kNan, kNan}},
        {"AVEDEV", {S(x), beyond}, {-0.0, -0.0, -0.0}},
        {"DEVSQ", {S(x), next}, {0.0, 0.0, 0.0}},
        {"VAR", {S(x), next}, {-0.0, -0.0, -0.0}},
        {"VAR", {S(x), beyond}, {0.0, 0.0, 0.0}},
        {"VARP", {S(x), next}, {M, M, M}},
        {"VARP", {S(x), beyond}, {0.0, 0.0, 0.0}},
        {"STD", {S(x), next}, {0.0, 0.0, 0.0}},
        {"STDP", {S(x), next}, {kNan, kNan, kNan}},
        {"STDP", {S(x), beyond}, {kNan, kNan, kNan}},
        {"COVAR", {S(x), S(x), next}, {kNan, kNan, kNan}},
        {"COVAR", {S(x), S(x), beyond}, {0.0, 0.0, 0.0}},
        {"RELATE", {S(x), S(x), next}, {M, M, M}},
        {"RELATE", {S({5, 5, 5}), S(x), N(2)}, {M, kNan, kNan}},
        {"SLOPE", {S(x), next}, {kNan, kNan, kNan}},
        {"SLOPE", {S(x), beyond}, {1, 1, 1}},
        {"FORCAST", {S({1, M, 3}), beyond}, {1, 0, 3}},
        // Count 0: an empty window from the first valid bar on.
        {"DEVSQ", {S({M, 1, 2}), N(0)}, {M, 0.0, 0.0}},
        {"SLOPE", {S({M, 1, 2}), N(0)}, {M, kNan, kNan}},
        {"FORCAST", {S({1, 2}), N(0)}, {kNan, kNan}},
        // Shortcuts keep the length of X and ignore its markers.
        {"VAR", {S({M, 1, M}), N(1)}, {0.0, 0.0, 0.0}},
        {"STDP", {S({M, 1, M}), N(0)}, {M, M, M}},
        {"AVEDEV", {S({M, 1, M}), N(0.99)}, {}},
        {"RELATE", {S({1, 2}), S({1, 2}), N(1)}, {}},
        // A NaN period reads as the lowest int: the window begins at the
        // first valid bar.
        {"VARP", {S({M, 1, 3, 5}), S({1, kNan, kNan, kNan})}, {M, 0, 1, 2.6666666666666665}},
    });
}

TEST(StatisticsTest, CountsNearTwoToTheSixtyFourNeverReadOutside) {
    Series const x = {M, 1, 2, 3, M, 4};
    for (double count : {-1.0, -2.0, -1e300, 18446744073709549568.0, 9223372036854775808.0, kNan}) {
        for (const char* name : {"AVEDEV", "DEVSQ", "VAR", "VARP", "STD", "STDP", "SLOPE", "FORCAST"}) {
            Environment env;
            DataExt result = series_check::Call(name, {S(x), N(count)}, env);
            EXPECT_TRUE(SameSeries(result.getRawData(), Series(x.size(), M))) << name << " " << count;
        }
        for (const char* name : {"COVAR", "RELATE"}) {
            Environment env;
            DataExt result = series_check::Call(name, {S(x), S(x), N(count)}, env);
            EXPECT_TRUE(SameSeries(result.getRawData(), Series(x.size(), M))) << name << " " << count;
        }
    }
}

TEST(StatisticsTest, CountAsTextOrDrawingIsEmptyValue) {
    DrawEntry drawing;
    for (DataExt const& n : {T("3"), DataExt(drawing)}) {
        for (const char* name : {"AVEDEV", "DEVSQ", "VAR", "VARP", "STD", "STDP", "SLOPE", "FORCAST"}) {
            Environment env;
            DataExt result = series_check::Call(name, {S({1, 2, 3}), n}, env);
            EXPECT_TRUE(result.isListType() && result.getRawData().empty()) << name;
        }
        for (const char* name : {"COVAR", "RELATE"}) {
            Environment env;
            DataExt result = series_check::Call(name, {S({1, 2, 3}), S({1, 2, 3}), n}, env);
            EXPECT_TRUE(result.isListType() && result.getRawData().empty()) << name;
        }
    }
}

// Where the fixed window is full, the count form (running sums) and the
// series form with the same period everywhere (fresh sums) take the same
// window, so they agree up to rounding; before it, the count form gives the
// marker. Markers inside, leading markers and window lengths vary.
TEST(StatisticsTest, CountFormAgreesWithSeriesFormOnRandomSeries) {
    std::mt19937 random(20261231);
    std::uniform_real_distribution<double> value(-50.0, 150.0);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int round = 0; round < 300; ++round) {
        std::size_t const length = 1 + static_cast<std::size_t>(percent(random) % 40);
        std::size_t const lead = static_cast<std::size_t>(percent(random) % 5);
        Series x(length);
        Series y(length);
        for (std::size_t i = 0; i < length; ++i) {
            x[i] = (i < lead || percent(random) < 10) ? M : value(random);
            y[i] = percent(random) < 10 ? M : value(random);
        }
        std::uint64_t const count = 2 + static_cast<std::uint64_t>(percent(random) % 12);
        Series const period(length, static_cast<double>(count));
        struct Form {
            const char* name;
            bool pair;
            // SLOPE and FORCAST divide by a spread of bar indices that grows
            // with the index, and RELATE by a product of spreads.
            double tolerance;
        };
        for (Form form : {Form{"AVEDEV", false, 1e-9}, Form{"DEVSQ", false, 1e-9},
                          Form{"VAR", false, 1e-9}, Form{"VARP", false, 1e-9},
                          Form{"STD", false, 1e-9}, Form{"STDP", false, 1e-9},
                          Form{"SLOPE", false, 1e-7}, Form{"FORCAST", false, 1e-7},
                          Form{"COVAR", true, 1e-9}, Form{"RELATE", true, 1e-7}}) {
            Environment env;
            std::vector<DataExt> by_count = {S(x)};
            std::vector<DataExt> by_series = {S(x)};
            if (form.pair) {
                by_count.push_back(S(y));
                by_series.push_back(S(y));
            }
            by_count.push_back(N(static_cast<double>(count)));
            by_series.push_back(S(period));
            Series const fixed = series_check::Call(form.name, by_count, env).getRawData();
            Series const fresh = series_check::Call(form.name, by_series, env).getRawData();
            ASSERT_EQ(fixed.size(), fresh.size()) << form.name;
            // The first bar whose window is full in the count form.
            std::size_t first = 0;
            while (first < length && (M == x[first] || (form.pair && M == y[first]))) {
                ++first;
            }
            for (std::size_t i = 0; i < length; ++i) {
                bool const full = i >= first && i - first + 1 >= count;
                if (!full) {
                    EXPECT_EQ(fixed[i], M) << form.name << " bar " << i;
                    continue;
                }
                if (std::string(form.name) == "RELATE" && fresh[i] == M) {
                    // No spread: the marker in the series form; the count
                    // form divides what its running mean leaves, 0/0 or a
                    // rounding residue.
                    continue;
                }
                if (fresh[i] == M || fixed[i] == M) {
                    EXPECT_EQ(fixed[i], fresh[i]) << form.name << " bar " << i;
                    continue;
                }
                double const scale = std::max({1.0, std::fabs(fresh[i]), std::fabs(fixed[i])});
                EXPECT_NEAR(fixed[i] / scale, fresh[i] / scale, form.tolerance)
                    << form.name << " bar " << i << " count " << count;
            }
        }
    }
}

}  // namespace
