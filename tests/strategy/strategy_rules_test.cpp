// The shared rules, as tables of inputs and the values every function relies on.
#include "strategy/util/strategy_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "compiler/values.h"

namespace {

using R = StrategyRules;
// This is an ordinary finite double, so it can be tested with ==. A table row can therefore hold
// it beside real prices and expect it back exactly.
constexpr double M = values::kNoValue;
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// The shift is done on an unsigned 64-bit value because 2^63 does not fit in std::int64_t.
constexpr std::uint64_t kTwo63 = std::uint64_t{1} << 63;

// The marker is recognised by exact equality, so a value 0.0000001 away from it is an ordinary
// number, and NaN is a value too. A tolerance in IsNoValue would swallow real data.
TEST(StrategyRulesTest, NoValueIsOnlyTheExactMarker) {
    EXPECT_TRUE(values::IsNoValue(-100000.0));
    EXPECT_FALSE(values::IsNoValue(kNan));
    EXPECT_FALSE(values::IsNoValue(-100000.0000001));
    EXPECT_FALSE(values::IsNoValue(0.0));
    // The bits are copied out with memcpy because reading a double through an integer pointer is
    // undefined. They pin the stored form: 100000 is 1.52587890625 * 2^16, which gives the
    // mantissa digits 86A, and the leading C carries the sign.
    std::uint64_t bits;
    double marker = values::kNoValue;
    std::memcpy(&bits, &marker, sizeof bits);
    EXPECT_EQ(bits, 0xC0F86A0000000000ull);
}

// Reading one past the last bar, or from an empty series, yields the marker instead of touching
// memory, so a shorter series looks like one whose later bars have no value.
TEST(StrategyRulesTest, AtGivesTheMarkerPastTheEnd) {
    std::vector<double> const s{1.0, 2.0};
    EXPECT_EQ(R::At(s, 0), 1.0);
    EXPECT_EQ(R::At(s, 1), 2.0);
    EXPECT_EQ(R::At(s, 2), M);
    EXPECT_EQ(R::At({}, 0), M);
}

// The fraction is dropped first, then a negative result wraps modulo 2^64: -5.9 becomes -5, then
// 2^64 - 5. That is why a small negative period turns into an enormous count that no window can
// fill.
TEST(StrategyRulesTest, ToCount) {
    struct Case {
        double x;
        std::uint64_t count;
    };
    // The rows sit on both sides of each limit. From 2^63 up to 2^64 the value is kept, from 2^64
    // upwards it is 0, and NaN or anything below -2^63 gives 2^63. A plain cast would be undefined
    // for those out-of-range inputs, so the results are fixed here.
    Case const cases[] = {
        {5.9, 5},
        {0.5, 0},
        {0.0, 0},
        {-0.0, 0},
        {-0.5, 0},
        {-0.9999, 0},
        {-1.0, 18446744073709551615ull},
        {-5.9, 18446744073709551611ull},
        {1.0, 1},
        {9007199254740993.0, 9007199254740992ull},  // nearest double is 2^53
        {9223372036854774784.0, 9223372036854774784ull},  // largest double below 2^63
        {9223372036854775808.0, kTwo63},                   // 2^63
        {18446744073709549568.0, 18446744073709549568ull},  // largest double below 2^64
        {18446744073709551616.0, 0},                        // 2^64
        {1e30, 0},
        {kInf, 0},
        {-9223372036854775808.0, kTwo63},  // -2^63 wraps to 2^63
        {-9223372036854777856.0, kTwo63},  // just below -2^63
        {-1e300, kTwo63},
        {-kInf, kTwo63},
        {kNan, kTwo63},
        {-kNan, kTwo63},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(R::ToCount(c.x), c.count) << "x = " << c.x;
    }
}

// FitsInt tells a truncation to INT_MIN (-2147483648.x) from the stand-in.
TEST(StrategyRulesTest, ToInt) {
    // The range is judged after truncation, so the accepted inputs lie strictly between
    // -2147483649 and 2147483648. ToInt alone is ambiguous at INT_MIN, and both functions are
    // checked on every row for that reason.
    struct Case {
        double x;
        bool fits;
        int value;
    };
    Case const cases[] = {
        {5.9, true, 5},
        {-5.9, true, -5},
        {0.5, true, 0},
        {-0.5, true, 0},
        {2147483647.0, true, INT_MAX},
        {2147483647.9, true, INT_MAX},
        {2147483648.0, false, INT_MIN},
        {-2147483648.0, true, INT_MIN},
        {-2147483648.9, true, INT_MIN},
        {-2147483649.0, false, INT_MIN},
        {1e10, false, INT_MIN},
        {-1e10, false, INT_MIN},
        {kInf, false, INT_MIN},
        {-kInf, false, INT_MIN},
        {kNan, false, INT_MIN},
        {M, true, -100000},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(R::ToInt(c.x), c.value) << "x = " << c.x;
        EXPECT_EQ(R::FitsInt(c.x), c.fits) << "x = " << c.x;
    }
}

TEST(StrategyRulesTest, ToInt64) {
    // In rows that do not fit, the 0 under value is a filler that is never compared.
    struct Case {
        double x;
        bool fits;
        std::int64_t value;
    };
    Case const cases[] = {
        {1627862400999.0, true, 1627862400999},
        {-1500.7, true, -1500},
        {-0.5, true, 0},
        {9223372036854774784.0, true, 9223372036854774784},  // largest double below 2^63
        {9223372036854775808.0, false, 0},                   // 2^63
        {-9223372036854775808.0, true, INT64_MIN},            // -2^63
        {-9223372036854777856.0, false, 0},                  // just below -2^63
        {1e30, false, 0},
        {kInf, false, 0},
        {-kInf, false, 0},
        {kNan, false, 0},
    };
    for (Case const& c : cases) {
        // The 42 is there to show that a failed conversion leaves the output argument untouched. A
        // caller must look at the returned bool before using it.
        std::int64_t out = 42;
        EXPECT_EQ(R::ToInt64(c.x, out), c.fits) << "x = " << c.x;
        EXPECT_EQ(out, c.fits ? c.value : 42) << "x = " << c.x;
    }
}

TEST(StrategyRulesTest, TruthTests) {
    // The three tests agree on positive numbers and on both zeros, and part on the rest. A
    // negative number, the marker included, is non-zero but neither of the others; NaN fails > 0.0
    // yet passes the other two, since every ordered comparison with NaN is false. Swapping one
    // test for another changes those results.
    struct Case {
        double x;
        bool is_true;            // > 0.0
        bool not_at_most_zero;   // !(x <= 0.0)
        bool non_zero;           // != 0.0
    };
    Case const cases[] = {
        {0.0001, true, true, true},
        {1.0, true, true, true},
        {kInf, true, true, true},
        {0.0, false, false, false},
        {-0.0, false, false, false},
        {-1.0, false, false, true},
        {M, false, false, true},
        {-kInf, false, false, true},
        {kNan, false, true, true},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(values::IsTrue(c.x), c.is_true) << c.x;
        EXPECT_EQ(values::IsNotAtMostZero(c.x), c.not_at_most_zero) << c.x;
        EXPECT_EQ(values::IsNonZero(c.x), c.non_zero) << c.x;
    }
    EXPECT_EQ(R::Truth(true), 1.0);
    EXPECT_EQ(R::Truth(false), 0.0);
}

TEST(StrategyRulesTest, FirstValidBar) {
    // A result equal to length means that no valid bar was found, so callers can use it directly
    // as a loop start and do nothing.
    struct Case {
        std::vector<double> series;
        std::size_t length;
        std::size_t first;
    };
    Case const cases[] = {
        {{}, 0, 0},
        {{1.0, 2.0}, 2, 0},
        {{M, M, M, 4.0}, 4, 3},
        {{M, kNan, 1.0}, 3, 1},  // NaN is a value
        {{M, M}, 2, 2},          // none: the length
        {{M, M, 5.0}, 2, 2},     // only bars below length count
        {{M}, 3, 3},             // length past the series: none found there
    };
    for (Case const& c : cases) {
        EXPECT_EQ(R::FirstValidBar(c.series, c.length), c.first);
    }
    // Without a length the series' own size is the limit.
    EXPECT_EQ(R::FirstValidBar(std::vector<double>{M, 2.0}), 1u);
}

// The answer is the first bar at which all the series have a value together, not the latest of
// their separate first bars. Here a starts at bar 1 and b at bar 0, but b has a gap at bar 1, so
// the result is 2.
TEST(StrategyRulesTest, FirstValidBarOfSeveralSeries) {
    std::vector<double> const a{M, 1.0, 2.0, 3.0};
    std::vector<double> const b{1.0, M, 2.0};
    EXPECT_EQ(R::FirstValidBar({&a, &b}, 4), 2u);
    EXPECT_EQ(R::FirstValidBar({&a}, 4), 1u);
    // b is missing past its end.
    std::vector<double> const c{M, M, M, 1.0};
    // The series b ends after bar 2 and c has its first value at bar 3, so they never overlap and
    // the length 4 comes back.
    EXPECT_EQ(R::FirstValidBar({&b, &c}, 4), 4u);
    // With no series there is nothing to wait for, so bar 0 already qualifies.
    EXPECT_EQ(R::FirstValidBar({}, 3), 0u);
}

// The leading markers are added behind what the output already holds, hence the 7.0 that must
// survive. Copying stops at the first value, so the marker after 1.0 is not taken, and the return
// value is the bar where computing can begin.
TEST(StrategyRulesTest, AppendLeadingNoValue) {
    std::vector<double> out{7.0};
    EXPECT_EQ(R::AppendLeadingNoValue({M, M, M, 1.0, M}, 5, out), 3u);
    EXPECT_EQ(out, (std::vector<double>{7.0, M, M, M}));
    out.clear();
    // The length caps the copy: three markers are present, but two are appended and returned.
    EXPECT_EQ(R::AppendLeadingNoValue({M, M, M}, 2, out), 2u);
    EXPECT_EQ(out, (std::vector<double>{M, M}));
}

TEST(StrategyRulesTest, Widening) {
    EXPECT_EQ(R::Widen(2.5, 3), (std::vector<double>{2.5, 2.5, 2.5}));
    EXPECT_TRUE(R::Widen(2.5, 0).empty());

    // The number of rows in the environment sets the width, so with no rows the result is empty.
    Environment env;
    EXPECT_TRUE(R::WidenToBars(1.0, env).empty());
    env.rows.resize(2);
    EXPECT_EQ(R::WidenToBars(1.0, env), (std::vector<double>{1.0, 1.0}));

    std::vector<double> storage;
    DataExt const series(std::vector<double>{1.0, 2.0});
    // Addresses are compared to show that a series is handed back by reference without a copy. The
    // requested length 5 is ignored: the two bars are neither padded nor cut.
    EXPECT_EQ(&R::SeriesOrWidened(series, 5, storage), &series.getRawData());
    DataExt const number(4.0);
    // A number is widened into the caller's storage and the result refers to it, so storage must
    // outlive the result and must not be reused while that is still being read.
    EXPECT_EQ(&R::SeriesOrWidened(number, 2, storage), &storage);
    EXPECT_EQ(storage, (std::vector<double>{4.0, 4.0}));
    // Text gives an empty series even though storage still holds two values from the call before.
    EXPECT_TRUE(R::SeriesOrWidened(DataExt(std::string("A")), 2, storage).empty());
}

// The shortest series decides, whatever its place among the arguments, and a single empty one
// brings the length to 0.
TEST(StrategyRulesTest, CommonLength) {
    std::vector<double> const a(5), b(3), c(4), none;
    EXPECT_EQ(R::CommonLength(a), 5u);
    EXPECT_EQ(R::CommonLength(a, b), 3u);
    EXPECT_EQ(R::CommonLength(a, c, b), 3u);
    EXPECT_EQ(R::CommonLength(a, none, c), 0u);
}

TEST(StrategyRulesTest, CountWindowFullNeverWraps) {
    struct Case {
        std::size_t i, first;
        std::uint64_t count;
        bool full;
    };
    // A window is full when i - first + 1 bars reach count: bars 2 to 4 make 3. The huge counts
    // are what ToCount yields for -1.0 and NaN, and adding to them carelessly would wrap and
    // report a full window. The last row assumes a 64-bit size_t.
    Case const cases[] = {
        {2, 0, 3, true},
        {1, 0, 3, false},
        {4, 2, 3, true},
        {3, 2, 3, false},
        {1, 2, 1, false},  // before the first valid bar
        {0, 0, 1, true},
        {0, 0, 0, true},
        {5, 0, 18446744073709551615ull, false},
        {5, 0, kTwo63, false},
        {~std::size_t{0} - 1, 0, 18446744073709551615ull, true},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(R::CountWindowFull(c.i, c.first, c.count), c.full)
            << c.i << " " << c.first << " " << c.count;
    }
}

TEST(StrategyRulesTest, CountWindow) {
    struct Case {
        std::size_t i, first;
        std::uint64_t count;
        std::size_t begin, end;
    };
    // The end is one past bar i, and the begin is i + 1 - count, so bar 4 with count 3 gives 2 to
    // 5. When count exceeds the bars available, the begin stays at the first valid bar rather than
    // wrapping.
    Case const cases[] = {
        {4, 0, 3, 2, 5},
        {4, 3, 3, 3, 5},  // cut at the first valid bar
        {4, 0, 18446744073709551615ull, 0, 5},
        {4, 0, 0, 5, 5},  // empty
        {1, 3, 2, 2, 2},  // before the first valid bar: empty
    };
    for (Case const& c : cases) {
        R::Window const w = R::CountWindow(c.i, c.first, c.count);
        EXPECT_EQ(w.Length(), c.end - c.begin);
        // The position of an empty window is left open, so just its length is compared.
        if (!w.Empty()) {
            EXPECT_EQ(w.begin, c.begin);
            EXPECT_EQ(w.end, c.end);
        }
    }
}

TEST(StrategyRulesTest, SeriesWindow) {
    struct Case {
        std::size_t i, first;
        double period;
        std::size_t begin, length;  // begin unused when length is 0
    };
    // The start is i - period + 1, truncated and then raised to the first valid bar. For bar 5,
    // period 0.5 gives 5.5, hence 5 and one bar, while period 0 gives 6, which lies past the bar
    // and leaves nothing. The marker as period gives 100006, which is empty for the same reason.
    Case const cases[] = {
        {5, 0, 3.0, 3, 3},
        {5, 0, 2.5, 3, 3},  // start 3.5, fraction dropped
        {5, 0, 0.5, 5, 1},  // the bar itself
        {5, 0, 1.0, 5, 1},
        {5, 0, 0.0, 0, 0},
        {5, 0, -1.0, 0, 0},
        {5, 0, M, 0, 0},
        {5, 0, -1e300, 0, 6},  // start past the int range: INT_MIN, so from the first bar
        {5, 0, -kInf, 0, 6},
        {5, 0, -2147483000.0, 0, 0},  // start far past i but inside the int range: empty
        {5, 2, 10.0, 2, 4},    // cut at the first valid bar
        {5, 2, 1e300, 2, 4},
        {5, 2, kInf, 2, 4},
        {5, 2, kNan, 2, 4},    // NaN starts at the first valid bar
        {5, 2, 4.5, 2, 4},     // start 1.5 -> 1, raised to 2
        {2, 0, 3.0, 0, 3},
        {2, 0, 3.9, 0, 3},     // start -0.9 -> 0
    };
    for (Case const& c : cases) {
        R::Window const w = R::SeriesWindow(c.i, c.first, c.period);
        EXPECT_EQ(w.Length(), c.length) << c.i << " " << c.first << " " << c.period;
        if (c.length > 0) {
            EXPECT_EQ(w.begin, c.begin) << c.period;
            EXPECT_EQ(w.end, c.i + 1) << c.period;
        }
    }
}

TEST(StrategyRulesTest, IntWindowStart) {
    struct Case {
        double start;
        std::size_t first;
        std::int64_t begin;
    };
    Case const cases[] = {
        {3.0, 0, 3},
        {3.9, 0, 3},
        {-0.9, 0, 0},
        {1.5, 2, 2},         // raised to the first valid bar
        {100006.0, 0, 100006},  // after the bar: the caller finds it empty
        {kNan, 4, 4},        // NaN and out-of-range starts are INT_MIN, so the first bar
        {1e10, 4, 4},
        {-1e10, 4, 4},
        {kInf, 4, 4},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(R::IntWindowStart(c.start, c.first), c.begin) << c.start;
    }
}

// After each push, how many of the last `count` bars were true.
TEST(StrategyRulesTest, TrailingTrueBars) {
    struct Case {
        std::uint64_t count;
        std::vector<double> values;
        std::vector<std::uint64_t> counts;
    };
    // NaN and the marker count as not true but still take up a bar. In the first row, the push of
    // NaN at bar 6 leaves bars 4 to 6 with two true ones, and the marker at bar 7 leaves just bar
    // 5.
    Case const cases[] = {
        {3, {1, 1, 0, 1, 1, 1, kNan, M}, {1, 2, 2, 2, 2, 3, 2, 1}},
        {1, {1, 0, 2}, {1, 0, 1}},
        {0, {1, 0, 2}, {1, 0, 1}},  // only the bar itself stays
        {18446744073709551615ull, {0, 1, 0, 1}, {0, 1, 1, 2}},  // nothing ever leaves
    };
    for (Case const& c : cases) {
        R::TrailingTrueBars window(c.count);
        std::vector<std::uint64_t> counts;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // Bars are pushed in order from 0, and the count is read after the push, so it
            // includes the current bar.
            window.Push(i, c.values[i]);
            counts.push_back(window.Count());
        }
        EXPECT_EQ(counts, c.counts) << "count " << c.count;
    }
}

TEST(StrategyRulesTest, WalkWindowAndSums) {
    std::vector<double> const s{1.0, M, 3.0, 4.0};
    std::vector<std::pair<double, std::size_t>> seen;
    // The callback receives the offset from the window's begin, not the bar number, and markers
    // are passed on as well. Skipping them is left to the callback.
    R::WalkWindow(s, R::Window{1, 3}, [&seen](double v, std::size_t o) { seen.emplace_back(v, o); });
    EXPECT_EQ(seen, (std::vector<std::pair<double, std::size_t>>{{M, 0}, {3.0, 1}}));

    // A window reaching past the series stops at its end.
    seen.clear();
    R::WalkWindow(s, R::Window{3, 9}, [&seen](double v, std::size_t o) { seen.emplace_back(v, o); });
    EXPECT_EQ(seen.size(), 1u);

    // The marker at bar 1 is skipped, so the sum is 1 + 3 + 4.
    EXPECT_EQ(R::WindowSum(s, R::Window{0, 4}), 8.0);
    EXPECT_EQ(R::WindowSum(s, R::Window{2, 2}), 0.0);
    R::WeightedSum const w = R::WindowWeightedSum(s, R::Window{0, 3});
    EXPECT_EQ(w.weighted, 1.0 * 1 + 3.0 * 3);  // the marker adds nothing ...
    EXPECT_EQ(w.weights, 6.0);                 // ... but its weight counts
}

// The caches must give the fresh sums bit for bit, for any order of windows.
TEST(StrategyRulesTest, SumCachesEqualFreshSums) {
    std::vector<double> s;
    for (int k = 0; k < 60; ++k) {
        // The fractions are inexact in binary, so adding the same terms in another order can
        // change the last bits and show up in the comparison.
        s.push_back(k % 7 == 3 ? M : 0.1 * k + 1.0 / (k + 3));
    }
    // A NaN cannot be subtracted out of a running sum, so windows that start after bar 20 check
    // that none is carried over from earlier ones.
    s[20] = kNan;
    // One pair of caches serves all the windows, so each answer is tested against whatever state
    // the earlier windows left.
    R::WindowSumCache sums(s);
    R::WeightedWindowSumCache weighted(s);
    std::uint32_t state = 12345;
    // The unsigned arithmetic wraps modulo 2^32, and the fixed seed repeats the same windows on
    // every run. The low bits of such a generator have short cycles, which is why 8 of them are
    // shifted away below.
    auto next = [&state]() { return state = state * 1103515245u + 12345u; };
    for (int k = 0; k < 2000; ++k) {
        // The series has 60 bars, so these ranges also produce windows that start past its end,
        // run beyond it, or end before they begin.
        std::size_t begin = (next() >> 8) % 62;
        std::size_t end = (next() >> 8) % 64;
        if (k % 3 == 0 && k > 0) {
            begin = 5;  // runs of growing windows from one start
            end = 5 + k % 50;
        }
        R::Window const w{begin, end};
        double const fresh = R::WindowSum(s, w);
        double const cached = sums.Sum(w);
        // Comparing bytes tells 0.0 from -0.0, which == would not. NaN results are accepted
        // separately because their bits may differ.
        EXPECT_TRUE(std::memcmp(&fresh, &cached, sizeof fresh) == 0 ||
                    (std::isnan(fresh) && std::isnan(cached)))
            << begin << " " << end;
        R::WeightedSum const a = R::WindowWeightedSum(s, w);
        R::WeightedSum const b = weighted.Sum(w);
        EXPECT_TRUE((a.weighted == b.weighted || (std::isnan(a.weighted) && std::isnan(b.weighted))) &&
                    a.weights == b.weights)
            << begin << " " << end;
    }
}

}  // namespace
