// EMA, SMA, DMA, MEMA, REF, REFX, ZTPRICE, DTPRICE, SUM and COUNT called
// through Exec, for what formulas cannot reach (parameters shorter than X,
// drawings, X longer than the bar rows, offsets and counts near 2^64 on
// series long enough to show a wrap), and a differential check of the SUM and
// COUNT series forms against a literal walk of every window. Formula-level
// behaviour is in tests/cases/library_{recursive,reference,sums}.cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "strategy/reference/count_strategy.h"
#include "strategy/reference/sum_strategy.h"
#include "support/random_inputs.h"
#include "support/series_check.h"
#include "support/walks/sums.h"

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

TEST(ReferenceFamilyTest, ParametersShorterThanX) {
    Environment env = Bars(4);
    Series const x{2, 4, 6, 8};
    RunAll({
               {"N shorter", "EMA", {S(x), S({3, 3})}, {2, 3}},
               {"number N widened to the rows, X longer", "EMA", {S({2, 4, 6, 8, 10, 12}), N(3)}, {2, 3, 4.5, 6.25}},
               {"N shorter", "SMA", {S(x), S({2, 2}), N(1)}, {2, 3}},
               {"M shorter", "SMA", {S(x), N(2), S({1, 1, 1})}, {2, 3, 4.5}},
               {"drawing N", "SMA", {S(x), D(), N(1)}, {}},
               {"N shorter", "MEMA", {S(x), S({2, 2})}, {2, 3}},
               {"N empty", "MEMA", {S(x), S({})}, {}},
               {"A shorter", "DMA", {S(x), S({0.5, 0.5, 0.5})}, {2, 3, 4.5}},
               {"N shorter", "REF", {S(x), S({1, 1})}, {M, 2}},
               {"N shorter", "REFX", {S(x), S({1, 1})}, {4, 6}},
               {"R shorter", "ZTPRICE", {S({10, 20, 30}), S({0.1, M})}, {11, M}},
               {"R shorter", "DTPRICE", {S({10, 20, 30}), S({0.1, M})}, {9, M}},
               {"N shorter", "SUM", {S(x), S({2, 2, 2})}, {2, 6, 10}},
               {"N shorter", "COUNT", {S(x), S({2, 2, 2})}, {1, 2, 2}},
               {"N empty", "COUNT2", {S(x), S({})}, {}},
           },
           env);
    Environment none;
    RunAll({{"a number X with no bar rows", "EMA", {N(5), N(3)}, {}},
            {"a number X with no bar rows", "SMA", {N(5), N(3), N(1)}, {}}},
           none);
}

TEST(ReferenceFamilyTest, ParameterKindsTheWorkersCannotUse) {
    Environment env = Bars(3);
    for (const char* name : {"DMA", "MEMA", "REF", "REFX", "ZTPRICE", "DTPRICE", "SUM", "COUNT", "COUNT2"}) {
        for (DataExt parameter : {D(), DataExt(std::string("3"))}) {
            DataExt const result = Call(name, {S({1, 2, 3}), parameter}, env);
            EXPECT_TRUE(result.isListType()) << name;
            EXPECT_TRUE(result.getRawData().empty()) << name;
        }
        // Missing arguments are never read.
        EXPECT_TRUE(Call(name, {}, env).getRawData().empty()) << name;
        EXPECT_TRUE(Call(name, {S({1, 2})}, env).getRawData().empty()) << name;
    }
    EXPECT_TRUE(Call("SMA", {S({1, 2}), N(2)}, env).getRawData().empty());
    EXPECT_TRUE(Call("EMA", {S({1, 2})}, env).getRawData().empty());
}

// 3000 bars: long enough that an offset of 2^64 - 2048 added modulo 2^64
// would land back inside the series.
TEST(ReferenceFamilyTest, CountsNearTwoToThe64NeverReachOutside) {
    Series x;
    for (int i = 0; i < 3000; ++i) {
        x.push_back(i + 1.0);
    }
    Series const markers(x.size(), M);
    Series back_2048(x.size(), M);
    for (std::size_t i = 2048; i < x.size(); ++i) {
        back_2048[i] = x[i - 2048];
    }
    Series counted(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        counted[i] = static_cast<double>(i + 1);
    }
    double const near = 18446744073709549568.0;  // 2^64 - 2048
    Environment env = Bars(x.size());
    RunAll({
               {"series offset 2^64 - 2048", "REFX", {S(x), S(Series(x.size(), near))}, markers},
               {"series offset 1e19", "REFX", {S(x), S(Series(x.size(), 1e19))}, markers},
               {"series offset 1e19", "REF", {S(x), S(Series(x.size(), 1e19))}, markers},
               {"count from -2048 looks back", "REFX", {S(x), N(-2048)}, back_2048},
               {"count 2048", "REF", {S(x), N(2048)}, back_2048},
               {"count from -2048", "REF", {S(x), N(-2048)}, markers},
               {"count from -1e19", "REFX", {S(x), N(-1e19)}, markers},
               {"count from -2048", "SUM", {S(x), N(-2048)}, markers},
               {"count from -2048", "COUNT", {S(x), N(-2048)}, counted},
               {"count 2^64 - 2048", "COUNT", {S(x), N(near)}, counted},
               {"series count 2^64 - 2048", "COUNT", {S(x), S(Series(x.size(), near))}, counted},
           },
           env);
}

TEST(ReferenceFamilyTest, LimitPricesCarryFullPrecision) {
    Environment env;
    double const x = 12.34;
    double const up = x * 0.1 + x;
    double const down = x - x * 0.1;
    RunAll({{"number rate", "ZTPRICE", {S({x}), N(0.1)}, {up}},
            {"series rate", "ZTPRICE", {S({x}), S({0.1})}, {up}},
            {"number rate", "DTPRICE", {S({x}), N(0.1)}, {down}},
            {"series rate", "DTPRICE", {S({x}), S({0.1})}, {down}}},
           env);
}

// The series forms against the plain walk of every window (support/walks/sums.h).
TEST(ReferenceFamilyTest, SeriesFormsMatchTheLiteralWalkBitForBit) {
    random_inputs::Xorshift r{0xD1B54A32D192ED03ull};
    for (int round = 0; round < 500; ++round) {
        std::size_t const size = r.Next() % 90;
        // Values of mixed magnitudes, and periods NaN, huge or of another
        // length than x among the rest.
        Series const x = random_inputs::Prices(r, size, -100.0, true);
        Series const n = random_inputs::Periods(r, size, true);
        DataExt const data(x);
        DataExt const periods(n);
        EXPECT_TRUE(SameSeries(Sum(data, periods).getRawData(), walks::WalkSum(x, n)))
            << "SUM, round " << round;
        EXPECT_TRUE(SameSeries(Count2(data, periods).getRawData(), walks::WalkCount(x, n)))
            << "COUNT, round " << round;
    }
}

}  // namespace
