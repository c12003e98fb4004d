// MA, WMA and EMA2: the worked examples, the edge cases of counts and
// periods, and a differential check of the fast paths against the plain
// algorithms kept here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "strategy/reference/ema2_strategy.h"
#include "strategy/reference/ma_strategy.h"
#include "strategy/reference/wma_strategy.h"
#include "support/random_inputs.h"
#include "support/series_check.h"

namespace {

using series_check::kNan;
using series_check::M;
using series_check::S;
using series_check::SameSeries;
using series_check::Series;
using series_check::WindowStart;

// Near enough for values written as fractions (14/6).
::testing::AssertionResult NearSeries(Series const& actual, Series const& expected) {
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << "length " << actual.size() << ", expected " << expected.size();
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        bool const ok = std::isnan(expected[i]) ? std::isnan(actual[i])
                                                : std::fabs(actual[i] - expected[i]) < 1e-12;
        if (!ok) {
            return ::testing::AssertionFailure()
                   << "bar " << i << ": " << actual[i] << ", expected " << expected[i];
        }
    }
    return ::testing::AssertionSuccess();
}

DataExt Call(const char* name, DataExt x, DataExt n) {
    Environment env;
    return series_check::Call(name, {std::move(x), std::move(n)}, env);
}

struct Case {
    const char* name;
    Series x;
    DataExt n;
    Series expected;
};

TEST(WindowAverageTest, Examples) {
    Case const cases[] = {
        // The count form of MA waits for a full window from the first valid bar.
        {"MA", {M, 1, 2, 3, 4}, DataExt(3.0), {M, M, M, 2, 3}},
        {"MA", {M, 1, 2, 3, 4}, S({3, 3, 3, 3, 3}), {M, 1, 1.5, 2, 3}},
        {"MA", {1, M, 3}, DataExt(1.0), {1, 0, 3}},
        {"MA", {5, M, M}, DataExt(2.0), {M, 2.5, 0}},
        {"MA", {1, 2, 3, 4}, DataExt(5.9), {M, M, M, M}},
        {"MA", {1, 2, 3, 4}, DataExt(-1.0), {M, M, M, M}},
        {"MA", {1, 2, 3, 4}, DataExt(-1e300), {M, M, M, M}},
        {"MA", {1, 2, 3, 4}, DataExt(kNan), {M, M, M, M}},
        {"MA", {1, 2, 3, 4}, DataExt(4.0), {M, M, M, 2.5}},
        {"MA", {M, M, M}, DataExt(1.0), {M, M, M}},
        {"MA", {1, kNan, 3, 4}, DataExt(1.0), {1, kNan, kNan, kNan}},  // NaN stays in the sum
        // Count 0, or anything that truncates to it, gives no bars at all.
        {"MA", {1, 2, 3}, DataExt(0.0), {}},
        {"MA", {1, 2, 3}, DataExt(0.7), {}},
        {"MA", {1, 2, 3}, DataExt(-0.5), {}},
        {"MA", {}, DataExt(3.0), {}},
        {"MA", {}, S({3}), {}},
        // Series form of MA: per-bar windows, cut at the first valid bar.
        {"MA", {1, 2, 3, 4, 5, 6}, S({1, 2, 0, -1, M, 2.5}), {1, 1.5, M, M, M, 5}},
        {"MA", {1, M, 3}, S({0.5, 0.5, 0.5}), {1, 0, 3}},
        {"MA", {1, 2, 3, 4}, S({2, 2}), {1, 1.5}},  // as long as the shorter
        {"MA", {1, 2, 3}, S({}), {}},
        {"MA", {M, 2, 4, 6}, S({M, M, 9, 9}), {M, M, 3, 4}},  // N never decides the first bar
        {"MA", {1, 2, 3, 4}, S({kNan, 1e300, -1e300, 1e10}), {1, 1.5, 2, 2.5}},
        {"MA", {1, kNan, 3, 4}, S({1, 1, 1, 2}), {1, kNan, 3, 3.5}},
        // WMA: weights 1..N from the oldest bar.
        {"WMA", {1, 2, 3, 4}, DataExt(3.0), {M, M, 14.0 / 6, 20.0 / 6}},
        {"WMA", {1, 2, 3, 4}, S({3, 3, 3, 3}), {1, 5.0 / 3, 14.0 / 6, 20.0 / 6}},
        {"WMA", {M, M, 1, 2, 3}, DataExt(2.0), {M, M, M, 5.0 / 3, 8.0 / 3}},
        {"WMA", {1, M, 3}, DataExt(2.0), {M, 1.0 / 3, 2}},  // a marker adds 0, keeps its weight
        {"WMA", {1, 2, 3}, DataExt(-1.0), {M, M, M}},
        {"WMA", {1, 2, 3}, DataExt(9.0), {M, M, M}},
        {"WMA", {1, 2, 3}, DataExt(0.0), {M, M, M}},  // no window: no value, not NaN
        {"WMA", {M, 1, 2}, DataExt(0.0), {M, M, M}},
        {"WMA", {1, 2, 3}, S({0, -1, M}), {M, M, M}},
        {"WMA", {1, 2, 3, 4}, S({1, 1}), {1, 2, M, M}},  // past the end of N: no value
        {"WMA", {1, 2, 3}, S({}), {M, M, M}},
        {"WMA", {}, DataExt(2.0), {}},
        {"WMA", {1, 2, 3, 4}, S({1, 2, 3, 1e300}), {1, 5.0 / 3, 14.0 / 6, 3}},
        {"WMA", {1, kNan, 3, 4}, S({1, 1, 1, 2}), {1, kNan, 3, 11.0 / 3}},
    };
    for (Case const& c : cases) {
        EXPECT_TRUE(NearSeries(Call(c.name, S(c.x), c.n).getRawData(), c.expected))
            << c.name << " case " << (&c - cases);
        if (std::string(c.name) == "WMA") {
            EXPECT_TRUE(NearSeries(Call("EMA2", S(c.x), c.n).getRawData(), c.expected))
                << "EMA2 case " << (&c - cases);
        }
    }
}

TEST(WindowAverageTest, ArgumentKinds) {
    for (const char* name : {"MA", "WMA", "EMA2"}) {
        // A data argument that is not a series reads as no bars.
        DataExt out = Call(name, DataExt(5.0), DataExt(3.0));
        EXPECT_TRUE(out.isListType());
        EXPECT_TRUE(out.getRawData().empty()) << name;
        EXPECT_TRUE(Call(name, DataExt(std::string("x")), S({1, 2})).getRawData().empty());

        // A period that is text or a drawing gives the empty value.
        for (DataExt period : {DataExt(std::string("3")), DataExt(DrawEntry())}) {
            out = Call(name, S({1, 2, 3}), period);
            EXPECT_TRUE(out.isListType()) << name;
            EXPECT_TRUE(out.getRawData().empty()) << name;
        }

        // Missing arguments are never read.
        Environment env;
        EXPECT_TRUE(series_check::Call(name, {}, env).getRawData().empty());
        EXPECT_TRUE(series_check::Call(name, {S({1, 2})}, env).getRawData().empty());
    }
}

// ---- The plain algorithms, summing every window afresh ----------------

Series PlainMaCount(Series const& x, std::uint64_t n) {
    Series out;
    if (n == 0) return out;
    double sum = 0.0;
    long f = -1;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (f < 0) {
            if (x[i] == M) {
                out.push_back(M);
                continue;
            }
            f = static_cast<long>(i);
        }
        if (x[i] != M) sum += x[i];
        if (i - f + 1 < n) {
            out.push_back(M);
        } else {
            if (i - f >= n && x[i - n] != M) sum -= x[i - n];
            out.push_back(sum / static_cast<double>(n));
        }
    }
    return out;
}

// weighted: WMA, else MA. Both read only as far as both series go; for WMA
// that is the whole of x whenever n is as long.
Series PlainSeriesForm(Series const& x, Series const& n, bool weighted) {
    Series out;
    int f = -1;
    std::size_t const length = weighted ? x.size() : std::min(x.size(), n.size());
    for (std::size_t i = 0; i < length; ++i) {
        if (f < 0) {
            if (x[i] == M) {
                out.push_back(M);
                continue;
            }
            f = static_cast<int>(i);
        }
        int start = WindowStart(static_cast<double>(i) - n[i] + 1.0);
        if (start < f) start = f;
        if (start > static_cast<int>(i)) {
            out.push_back(M);
            continue;
        }
        double sum = 0.0, weights = 0.0, weight = 1.0;
        for (int j = start; j <= static_cast<int>(i); ++j, weight += 1.0) {
            if (x[j] != M) sum += (weighted ? weight : 1.0) * x[j];
            weights += weight;
        }
        out.push_back(weighted ? sum / weights : sum / (i - start + 1));
    }
    return out;
}

Series PlainWmaCount(Series const& x, std::uint64_t n) {
    Series out;
    long f = -1;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (f < 0) {
            if (x[i] == M) {
                out.push_back(M);
                continue;
            }
            f = static_cast<long>(i);
        }
        if (i - f + 1 < n) {
            out.push_back(M);
            continue;
        }
        double sum = 0.0, weights = 0.0, weight = 1.0;
        for (std::size_t j = i + 1 - n; j <= i; ++j, weight += 1.0) {
            if (x[j] != M) sum += weight * x[j];
            weights += weight;
        }
        out.push_back(sum / weights);
    }
    return out;
}

TEST(WindowAverageTest, MatchesThePlainAlgorithmsBitForBit) {
    random_inputs::Xorshift r{0x9E3779B97F4A7C15ull};
    for (int round = 0; round < 400; ++round) {
        std::size_t const size = r.Next() % 80;
        Series const x = random_inputs::Prices(r, size, -50.0, false);
        Series const n = random_inputs::Periods(r, size, false);
        std::uint64_t const count = r.Next() % 12;
        DataExt const data(x);
        DataExt const periods(n);
        EXPECT_TRUE(SameSeries(Ma(data, periods).getRawData(), PlainSeriesForm(x, n, false)))
            << "MA series, round " << round;
        EXPECT_TRUE(SameSeries(Wma(data, periods).getRawData(), PlainSeriesForm(x, n, true)))
            << "WMA series, round " << round;
        EXPECT_TRUE(SameSeries(Ema2(data, periods).getRawData(), Wma(data, periods).getRawData()));
        if (count > 0) {
            EXPECT_TRUE(SameSeries(Ma(data, count).getRawData(), PlainMaCount(x, count)))
                << "MA count " << count << ", round " << round;
            EXPECT_TRUE(SameSeries(Wma(data, count).getRawData(), PlainWmaCount(x, count)))
                << "WMA count " << count << ", round " << round;
            EXPECT_TRUE(SameSeries(Ema2(data, count).getRawData(), Wma(data, count).getRawData()));
        }
    }
}

}  // namespace
