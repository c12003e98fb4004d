// The conditional, crossing, run, window and SAR functions called through
// Exec, for what formulas cannot reach: missing arguments, drawings as
// arguments, series of different lengths, counts past the data. Formula-level
// behaviour is in tests/cases/logic_*.cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "strategy/logic/longcross_strategy.h"
#include "support/series_check.h"

namespace {

using series_check::Bars;
using series_check::Call;
using series_check::D;
using series_check::ExecCase;
using series_check::kNan;
using series_check::M;
using series_check::N;
using series_check::RunAll;
using series_check::S;
using series_check::SameSeries;
using series_check::Series;
using series_check::T;

// The bar every row of these tests holds.
Environment::Row const kBar = {{"o", "1"}, {"h", "2"}, {"l", "0.5"}, {"c", "1.5"}};

// Each function is called with 0 up to one fewer argument than it needs, and must answer with an
// empty series instead of reading past the list. CROSS, which needs 2, is tried with 0 and 1;
// LAST, which needs 1, only with an empty list.
TEST(LogicExecTest, MissingArgumentsAreNeverRead) {
    Environment env = Bars(3, kBar);
    struct Needs {
        const char* name;
        std::size_t count;
    };
    for (Needs const& f : {Needs{"IF", 3}, Needs{"IFF", 3}, Needs{"IFN", 3}, Needs{"BETWEEN", 3},
                           Needs{"CROSS", 2}, Needs{"LONGCROSS", 3}, Needs{"LAST", 1}, Needs{"DOWNNDAY", 2},
                           Needs{"EVERY", 2}, Needs{"ALL", 2}, Needs{"EXIST", 2}, Needs{"ANY", 2},
                           Needs{"SAR", 3}, Needs{"SARTURN", 3}}) {
        for (std::size_t given = 0; given < f.count; ++given) {
            SCOPED_TRACE(std::string(f.name) + " with " + std::to_string(given) + " arguments");
            // The arguments given are plain numbers, because a drawing in some of these places
            // gives an empty result by itself and would hide the check on the count.
            std::vector<DataExt> args(given, N(1.0));
            DataExt const result = Call(f.name, args, env);
            // Type and length are both checked: the answer must still be a series, one with no
            // bars.
            EXPECT_TRUE(result.isListType());
            EXPECT_TRUE(result.getRawData().empty());
        }
    }
}

// What a drawing counts as depends on the function and on its neighbour. In IF and IFN it reads as
// 0 beside a number, but beside a series the result is empty. SAR gives an empty result for a
// drawing count, while SARTURN reads it as 0 and answers 0 for each of the three rows.
TEST(LogicExecTest, DrawingsAsArguments) {
    Environment env = Bars(3, kBar);
    // The condition takes both values, so both branches are picked. IF(c, drawing, 5) gives 0, 5,
    // 0, and IFN, which picks the other way round, gives 5, 0, 5.
    Series const c{1, 0, 1};
    RunAll({
               {"drawing beside a number reads as 0", "IF", {S(c), D(), N(5)}, {0, 5, 0}},
               {"drawing beside a number, swapped", "IFN", {S(c), D(), N(5)}, {5, 0, 5}},
               {"drawing beside a series", "IF", {S(c), D(), S(c)}, {}},
               {"drawing condition", "IF", {D(), N(1), N(2)}, {}},
               {"drawing bound", "BETWEEN", {S(c), D(), N(2)}, {}},
               {"drawing side", "CROSS", {S(c), D()}, {}},
               {"drawing count", "LONGCROSS", {S(c), S(c), D()}, {}},
               {"drawing threshold", "DOWNNDAY", {S(c), D()}, {}},
               {"drawing window", "EVERY", {S(c), D()}, {}},
               {"drawing window", "EXIST", {S(c), D()}, {}},
               {"drawing count", "SAR", {D(), N(2), N(20)}, {}},
               {"drawing counts read as 0", "SARTURN", {D(), D(), D()}, {0, 0, 0}},
               {"text counts read as 0", "SARTURN", {T("5"), N(2), N(20)}, {0, 0, 0}},
           },
           env);
}

// Results here are as long as the shortest series given, except for DOWNNDAY, which keeps the
// length of X and answers 0 past the end of its threshold series. There are six rows, more than
// any series below holds, so a result sized by the rows would fail.
TEST(LogicExecTest, SeriesOfDifferentLengths) {
    Environment env = Bars(6, kBar);
    Series const c5{1, 0, 1, 0, 1};
    // Values that c5 does not hold show which branch a bar came from. IF(c5, three, c5) takes 7 at
    // bar 0, c5's own 0 at bar 1 and 9 at bar 2, then stops where this series ends.
    Series const three{7, 8, 9};
    RunAll({
               {"branch shorter than condition", "IF", {S(c5), S(three), S(c5)}, {7, 0, 9}},
               {"number widened to the condition, not the rows", "IF", {S(c5), N(2), S(c5)}, {2, 0, 2, 0, 2}},
               {"number widened, series branch shorter", "IFN", {S(c5), N(2), S(three)}, {7, 2, 9}},
               {"condition shorter than both", "IF", {S({1, 0}), N(1), S(c5)}, {1, 0}},
               {"bounds of different lengths", "BETWEEN", {S({5, 6, 7, 8}), S({0, 0, 0}), S({10, 10})}, {1, 1}},
               {"X shorter than the bounds", "BETWEEN", {S({5}), S({0, 0}), S({10, 10})}, {1}},
               {"empty X", "BETWEEN", {S({}), N(0), N(1)}, {}},
               {"lengths 5 and 3", "CROSS", {S({1, 1, 3, 3, 3}), S({2, 2, 2})}, {M, 0, 1}},
               {"count series shorter than A and B", "LONGCROSS", {S({1, 1, 3, 3}), S({2, 2, 2, 2}), S({0, 0, 0})}, {0, 0, 1}},
               {"threshold series shorter than X", "DOWNNDAY", {S({3, 2, 1, 0, -1}), S({1, 1})}, {0, 1, 0, 0, 0}},
               {"window series shorter than X", "EVERY", {S(c5), S({1, 1})}, {1, 0}},
               {"window series shorter than X", "EXIST", {S(c5), S({1, 1, 1})}, {1, 0, 1}},
               {"window series longer than X", "EXIST", {S({0, 1}), S({1, 1, 1, 1})}, {0, 1}},
           },
           env);
}

// Counts that no bar can satisfy must still give defined answers. With a NaN count the EXIST
// window reaches back to the first valid bar, so the 1 at bar 2 of M, 0, 1, 0 is still seen at bar
// 3. LONGCROSS never leaves its warm-up and gives only markers.
TEST(LogicExecTest, CountsPastEveryBar) {
    // The number of rows matters to the last two cases: SAR with N = 4 on four rows gives an empty
    // result, while SARTURN with a huge N gives one 0 per row.
    Environment env = Bars(4, kBar);
    double const huge = 1e300;
    Series const x{M, 1, 1, 1};
    RunAll({
               {"count 1e300 converts to 0", "EVERY", {S(x), N(huge)}, {M, 0, 0, 0}},
               {"count 1e300 converts to 0", "EXIST", {S(x), N(huge)}, {M, 1, 1, 1}},
               {"NaN count is 2^63", "EVERY", {S(x), N(kNan)}, {M, 0, 0, 0}},
               {"NaN count is 2^63", "EXIST", {S({M, 0, 1, 0}), N(kNan)}, {M, 0, 1, 1}},
               {"NaN count is 2^63", "LONGCROSS", {S({M, 1, 3}), S({2, 2, 2}), N(kNan)}, {M, M, M}},
               {"-1e300 count is 2^63", "LONGCROSS", {S({1, 3}), S({2, 2}), N(-huge)}, {M, M}},
               {"NaN threshold", "DOWNNDAY", {S({3, 2, 1}), N(kNan)}, {0, 0, 0}},
               {"N past the rows", "SAR", {N(4), N(2), N(20)}, {}},
               {"huge N", "SARTURN", {N(huge), N(2), N(20)}, {0, 0, 0, 0}},
           },
           env);
}

// The warm-up end first + n saturates instead of wrapping: with the first
// valid bar at 2, a count of 2^64 - 1 or 2^64 - 2 still keeps every bar in it.
TEST(LogicExecTest, LongCrossWarmUpEndSaturates) {
    // The first valid bar is 2, and from there A steps between 1 and 3 around the constant 2 of B,
    // so it crosses upward at bars 3 and 5.
    Series const a{M, M, 1, 3, 1, 3};
    Series const b(6, 2.0);
    // If the sum wrapped, 2 + (2^64 - 1) would be 1 and 2 + (2^64 - 2) would be 0, which ends the
    // warm-up too early. 2^64 - 3 gives 2^64 - 1, the largest sum that fits. The function is
    // called directly because a double cannot hold these counts exactly.
    for (std::uint64_t n : {UINT64_MAX, UINT64_MAX - 1, UINT64_MAX - 2, std::uint64_t{1} << 63}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(SameSeries(LongCross(S(a), S(b), n).getRawData(), {M, M, M, M, M, M}));
    }
    // An ordinary count as the contrast: the warm-up ends at 2 + 1 = 3, so bar 3 is the first with
    // an answer.
    EXPECT_TRUE(SameSeries(LongCross(S(a), S(b), 1).getRawData(), {M, M, M, 1, 0, 1}));
}

// Only agreement between the two names is checked here; the values themselves are not.
TEST(LogicExecTest, AliasesShareTheirClass) {
    Environment env = Bars(5, kBar);
    Series const c{M, 1, 0, 1, 1};
    std::vector<DataExt> const args{S(c), N(2)};
    EXPECT_EQ(Call("ALL", args, env).getRawData(), Call("EVERY", args, env).getRawData());
    EXPECT_EQ(Call("ANY", args, env).getRawData(), Call("EXIST", args, env).getRawData());
    std::vector<DataExt> const three{S(c), N(7), S({1, 2, 3, 4, 5})};
    EXPECT_TRUE(SameSeries(Call("IFF", three, env).getRawData(), Call("IF", three, env).getRawData()));
}

}  // namespace
