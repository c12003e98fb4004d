// The drawing functions called directly, for what a formula cannot express:
// series of different lengths, argument lists the name table would refuse,
// NaN and infinite numbers where an int is taken.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "strategy/draw/drawnumber_strategy.h"
#include "strategy/draw/partline2_strategy.h"
#include "support/draw_json.h"
#include "support/json_check.h"
#include "support/series_check.h"

namespace {

using series_check::kInf;
using series_check::kNan;
using series_check::M;
using series_check::N;
using series_check::S;
using series_check::T;

// What the cases below expect wherever NaN or an infinity of either sign is passed for an int.
const int kIntMin = std::numeric_limits<int>::min();

// std::to_string writes six decimals, so 10 becomes "10.000000". JSON has no NaN or infinity, and
// all of them become null, so an expected text cannot tell one from another.
std::string Num(double x) { return std::isfinite(x) ? std::to_string(x) : "null"; }

// The comma goes before each item except the first, so an empty vector gives an empty text, as the
// DRAWSL case without rows needs.
std::string Join(std::vector<std::string> const& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
    return out;
}

// The results are compared as whole texts, so the order of the keys and the number format in these
// helpers must match JsonString() exactly.
std::string Pos(double price, double offset = 0.0) {
    return "{\"price\":" + Num(price) + ",\"offset\":" + Num(offset) + "}";
}
std::string Part(double price, std::string const& color) {
    return "{\"price\":" + Num(price) + ",\"color\":\"" + color + "\"}";
}
// The value is placed between the quotes as it is, without escaping, so it must not contain a
// quote or a backslash.
std::string Label(double price, std::string const& value) {
    return "{\"price\":" + Num(price) + ",\"value\":\"" + value + "\"}";
}
// len and dir are ints and are written without decimals, while price and slop go through Num and
// can become null.
std::string Slope(double price, double slop, int len, int dir) {
    return "{\"price\":" + Num(price) + ",\"slop\":" + Num(slop) + ",\"len\":" + std::to_string(len) +
           ",\"dir\":" + std::to_string(dir) + "}";
}
std::string Stick(double a, double b, double w, double t) {
    return "{\"price1_\":" + Num(a) + ",\"price2_\":" + Num(b) + ",\"width_\":" + Num(w) +
           ",\"attr_\":" + Num(t) + "}";
}
// The arguments come as high, open, low, close, but the keys are written c, h, l, o. Candle(3, 1,
// 0, 2) therefore gives c 2, h 3, l 0, o 1.
std::string Candle(double h, double o, double l, double c) {
    return "{\"c\":" + Num(c) + ",\"h\":" + Num(h) + ",\"l\":" + Num(l) + ",\"o\":" + Num(o) + "}";
}

// The lists of a drawing, in the order they are written.
enum List { kKlines, kPositions, kPartLines, kNumbers, kSls, kSticks };

// A drawing with one filled list.
std::string Drawing(std::string const& name, List list, std::vector<std::string> const& entries,
                    int type = 0, std::string const& text = "") {
    // One slot for each List enumerator, which serves as the index; a new enumerator needs a
    // larger array and another argument in the call below. The five slots not chosen stay empty.
    std::string lists[6];
    lists[list] = Join(entries);
    return draw_json::Drawing(name, text, type, lists[kKlines], lists[kPositions], lists[kPartLines],
                              lists[kNumbers], lists[kSls], lists[kSticks]);
}

// What a value is, as one comparable text: a drawing by its JSON, a text by
// its content, the empty value as "empty".
std::string Describe(DataExt const& value) {
    // Type 3 is a drawing, 2 a text and 1 a number. Any other type is judged by its raw data, so a
    // series without bars also reads as "empty".
    switch (value.getType()) {
    case 3: return value.m_draw_entry.JsonString();
    case 2: return "text " + value.m_string;
    case 1: return "number";
    default: return value.getRawData().empty() ? "empty" : "series";
    }
}

// Only the number of rows is set; the rows keep their default contents. The functions called here
// thus get their prices from the arguments, and bars can differ from the length of those series.
DataExt Call(std::string const& name, std::vector<DataExt> args, std::size_t bars) {
    Environment env;
    env.rows.resize(bars);
    return series_check::Call(name, std::move(args), env);
}

// The label becomes part of the test's name, so it must be unique within its instantiation and use
// only letters, digits and underscores. The function name can repeat from case to case.
struct ExecCase {
    char const* label;
    char const* name;
    std::vector<DataExt> args;
    std::size_t bars;
    std::string expected;
};

class DrawExec : public ::testing::TestWithParam<ExecCase> {};

TEST_P(DrawExec, Result) {
    ExecCase const& c = GetParam();
    DataExt result = Call(c.name, c.args, c.bars);
    EXPECT_EQ(Describe(result), c.expected);
    // Equality with the expected text does not prove that the text is JSON, as the expectation is
    // glued together by hand. The parse is limited to drawings because the other descriptions,
    // such as "empty", are not JSON.
    if (result.getType() == 3) {
        EXPECT_TRUE(json_check::IsValid(result.m_draw_entry.JsonString()));
    }
}

std::string PrintLabel(::testing::TestParamInfo<ExecCase> const& info) { return info.param.label; }

// A short argument does not have one common effect. DRAWTEXT keeps all three entries and puts M
// where the price is missing, and DRAWICON uses offset 0 past the end of its offsets. POLYLINE and
// DRAWNUMBER stop at the shorter series. In PARTLINE2 a missing condition counts as false: bar 0
// takes "A", while bars 1 and 2 fall through to "B". DRAWSL is cut to the two rows although its
// series have three values.
INSTANTIATE_TEST_SUITE_P(ShortSeries, DrawExec, ::testing::Values(
    ExecCase{"drawtext_price_shorter", "DRAWTEXT", {S({1, 1, 1}), S({10}), T("A")}, 3,
             Drawing("DRAWTEXT", kPositions, {Pos(10), Pos(M), Pos(M)}, 0, "A")},
    ExecCase{"drawicon_offset_shorter", "DRAWICON", {S({1, 0, 1}), S({10, 11, 12}), N(1), S({2})}, 3,
             Drawing("DRAWICON", kPositions, {Pos(10, 2), Pos(M), Pos(12, 0)}, 1)},
    ExecCase{"drawline_price_shorter", "DRAWLINE", {S({1, 1, 1}), S({10, 11}), S({1, 1, 1}), S({1, 2, 3})}, 3,
             Drawing("DRAWLINE", kPositions, {Pos(10), Pos(2)})},
    ExecCase{"partline_condition_shorter", "PARTLINE", {S({1, 1}), S({1, 2, 3})}, 3,
             Drawing("PARTLINE", kPositions, {Pos(1), Pos(2)})},
    ExecCase{"polyline_price_shorter", "POLYLINE", {S({1, 0, 1}), S({1, 2})}, 3,
             Drawing("POLYLINE", kPositions, {Pos(1), Pos(M)})},
    ExecCase{"partline2_condition_shorter", "PARTLINE2", {S({1, 2, 3}), S({1}), T("A"), S({1, 1, 1}), T("B")}, 3,
             Drawing("PARTLINE2", kPartLines, {Part(1, "A"), Part(2, "B"), Part(3, "B")})},
    ExecCase{"drawkline_close_shorter", "DRAWKLINE", {S({3, 4}), S({1, 2}), S({0, 1}), S({2})}, 2,
             Drawing("DRAWKLINE", kKlines, {Candle(3, 1, 0, 2)})},
    ExecCase{"drawklineex_condition_shorter", "DRAWKLINEEX", {S({0}), S({3, 4}), S({1, 2}), S({0, 1}), S({2, 3})}, 2,
             Drawing("DRAWKLINEEX", kKlines, {Candle(M, M, M, M)})},
    ExecCase{"drawnumber_number_shorter", "DRAWNUMBER", {S({1, 1}), S({10, 11}), S({2.5}), N(1)}, 2,
             Drawing("DRAWNUMBER", kNumbers, {Label(10, "2.5")})},
    ExecCase{"drawsl_widened_to_rows", "DRAWSL", {S({1, 1, 1}), S({10, 11, 12}), S({1, 2, 3}), N(5), N(1)}, 2,
             Drawing("DRAWSL", kSls, {Slope(10, 1, 5, 1), Slope(11, 2, 5, 1)})},
    ExecCase{"drawsl_no_rows", "DRAWSL", {S({1}), S({10}), S({1}), N(5), N(1)}, 0, Drawing("DRAWSL", kSls, {})},
    ExecCase{"stickline_width_shorter", "STICKLINE", {S({1, 1}), S({1, 2}), S({3, 4}), S({8}), N(0)}, 2,
             Drawing("STICKLINE", kSticks, {Stick(1, 3, 8, 0)})}),
    PrintLabel);

// Positive infinity also becomes the least int, not the greatest. Fields that stay double keep the
// value and are written as null, as with the price and offset of the DRAWICON case. NaN decimals
// act as none, so 3.7 is labelled "4", while an infinite number is labelled "inf" or "-inf" and
// leaves the JSON valid because labels are quoted.
INSTANTIATE_TEST_SUITE_P(NonFinite, DrawExec, ::testing::Values(
    ExecCase{"colorrgb_nan_and_infinite", "COLORRGB", {N(kNan), N(kInf), N(-kInf)}, 0,
             "text COLORRGB(-2147483648,-2147483648,-2147483648)"},
    ExecCase{"drawicon_nan_type", "DRAWICON", {S({1}), S({kNan}), N(kNan), N(kInf)}, 1,
             Drawing("DRAWICON", kPositions, {Pos(kNan, kInf)}, kIntMin)},
    ExecCase{"vertline_nan_type", "VERTLINE", {S({kNan, kInf}), N(kNan)}, 2,
             Drawing("VERTLINE", kPositions, {Pos(0), Pos(1)}, kIntMin)},
    ExecCase{"drawline_infinite_expand", "DRAWLINE", {S({1}), S({1}), S({1}), S({1}), N(kInf)}, 1,
             Drawing("DRAWLINE", kPositions, {Pos(1)}, kIntMin)},
    ExecCase{"drawnumber_nan_decimals", "DRAWNUMBER", {S({1}), S({10}), S({3.7}), N(kNan)}, 1,
             Drawing("DRAWNUMBER", kNumbers, {Label(10, "4")})},
    ExecCase{"drawnumber_infinite_value", "DRAWNUMBER", {S({1, 1}), S({10, 11}), S({kInf, -kInf}), N(2)}, 2,
             Drawing("DRAWNUMBER", kNumbers, {Label(10, "inf"), Label(11, "-inf")})},
    ExecCase{"drawsl_nan_length", "DRAWSL", {S({1}), S({10}), S({kNan}), S({kNan}), S({-kInf})}, 1,
             Drawing("DRAWSL", kSls, {Slope(10, kNan, kIntMin, kIntMin)})}),
    PrintLabel);

// Argument lists the name table does not allow: nothing absent is read.
INSTANTIATE_TEST_SUITE_P(OddCounts, DrawExec, ::testing::Values(
    ExecCase{"drawicon_three_arguments", "DRAWICON", {S({1}), S({10}), N(1)}, 1,
             Drawing("DRAWICON", kPositions, {Pos(10)}, 1)},
    ExecCase{"partline2_condition_without_colour", "PARTLINE2", {S({1, 2}), S({0, 1}), T("A"), S({1, 1})}, 2,
             Drawing("PARTLINE2", kPartLines, {Part(1, ""), Part(2, "A")})},
    ExecCase{"colorrgb_extra_argument", "COLORRGB", {N(1), N(2), N(3), S({1})}, 1, "text COLORRGB(1,2,3)"}),
    PrintLabel);

// Fewer arguments than PARTLINE2's least count never reach its Exec, so the
// worker alone meets these pair lists: a lone condition, or none at all,
// colours no line.
TEST(PartLine2Worker, ListsBelowTheLeastCount) {
    // The condition is true on both bars, yet there is no colour to go with it. The entries
    // remain, one for each price, with an empty colour.
    EXPECT_EQ(Describe(PartLine2(S({1, 2}), {S({1, 1})})),
              Drawing("PARTLINE2", kPartLines, {Part(1, ""), Part(2, "")}));
    EXPECT_EQ(Describe(PartLine2(S({1}), {})), Drawing("PARTLINE2", kPartLines, {Part(1, "")}));
}

// The per-bar entries of a drawing, whichever list holds them.
std::size_t EntryCount(DrawEntry const& d) {
    // Adding up the sizes spares the caller from knowing which list a function fills. The total
    // equals the number of bars only while a drawing uses a single list.
    return d.draw_kline_datas.size() + d.draw_positions.size() + d.part_lines.size() +
           d.draw_numbers.size() + d.draw_sls.size() + d.stick_lines.size();
}

// What each argument position takes, one letter per position:
//   s  a series only: a number or a text there has no series, so the drawing
//      keeps its name and type but has no entries;
//   b  a number or a series: a number there leaves the entry count unchanged;
//   n  a number only: a series or a text there gives the empty value;
//   t  a text only: a number or a series there gives the empty value.
struct KindsCase {
    // kinds needs one letter for each entry of args: the loop below runs to the end of the text
    // and uses the position as an index into args, so a longer text would read past the vector.
    char const* name;
    std::vector<DataExt> args;
    char const* kinds;
};

TEST(DrawExecKinds, EveryPosition) {
    std::size_t const bars = 3;
    // The middle bar is false on purpose. The base drawings must still have three entries, which
    // shows that a false bar keeps its place in the list.
    DataExt const cond = S({1, 0, 1});
    DataExt const price = S({10, 11, 12});
    // Optional arguments are included so that their positions are tested too, such as the fourth
    // of DRAWICON and the fifth of DRAWLINE. COLORRGB is the one entry whose result is a text and
    // not a drawing.
    KindsCase const cases[] = {
        {"COLORRGB", {N(1), N(2), N(3)}, "nnn"},
        {"DRAWICON", {cond, price, N(1), price}, "sbnb"},
        {"DRAWTEXT", {cond, price, T("A"), price}, "sbtb"},
        {"VERTLINE", {cond, price}, "sb"},
        {"DRAWLINE", {cond, price, cond, price, N(1)}, "ssssn"},
        {"PARTLINE", {cond, price}, "ss"},
        {"POLYLINE", {cond, price}, "ss"},
        {"PARTLINE2", {price, cond, T("A"), cond, T("B")}, "sbtbt"},
        {"DRAWBARLINE", {price, price, price, price}, "ssss"},
        {"DRAWKLINE", {price, price, price, price}, "ssss"},
        {"DRAWKLINEEX", {cond, price, price, price, price}, "sssss"},
        {"DRAWNUMBER", {cond, price, price, N(2)}, "sssn"},
        {"DRAWSL", {cond, price, price, price, price}, "sssbb"},
        {"STICKLINE", {cond, price, price, price, price}, "sssbb"},
    };
    for (KindsCase const& c : cases) {
        DataExt const base = Call(c.name, c.args, bars);
        bool const drawing = base.getType() == 3;
        // The unchanged call must work first. If it already gave the empty value, the checks for
        // "empty" below would pass without the replaced argument having any part in it.
        ASSERT_TRUE(drawing || base.isStringType()) << c.name;
        if (drawing) {
            ASSERT_EQ(EntryCount(base.m_draw_entry), bars) << c.name;
        }
        for (std::size_t k = 0; c.kinds[k] != '\0'; ++k) {
            char const kind = c.kinds[k];
            // The replacements are the kinds the position is not meant for: a series and a text
            // for n, a number and a series for t, a number and a text for s and b.
            std::vector<DataExt> const others =
                kind == 'n' ? std::vector<DataExt>{price, T("x")}
                : kind == 't' ? std::vector<DataExt>{N(1), price}
                              : std::vector<DataExt>{N(1), T("x")};
            for (DataExt const& other : others) {
                // For b only the number is tried, since that is the one replacement the letter
                // makes a statement about.
                if (kind == 'b' && other.isStringType()) continue;
                // A fresh copy for each replacement keeps every other argument valid, so a changed
                // result can only come from position k.
                std::vector<DataExt> args = c.args;
                args[k] = other;
                DataExt const result = Call(c.name, args, bars);
                std::string const where = std::string(c.name) + " argument " + std::to_string(k) +
                                          " given " + Describe(other);
                if (kind == 'n' || kind == 't') {
                    EXPECT_EQ(Describe(result), "empty") << where;
                    continue;
                }
                // This must stop the test, because the lines after it read m_draw_entry, which
                // describes the result only when the type is 3.
                ASSERT_EQ(result.getType(), 3) << where;
                EXPECT_EQ(result.m_draw_entry.draw_name, base.m_draw_entry.draw_name) << where;
                EXPECT_EQ(result.m_draw_entry.draw_text, base.m_draw_entry.draw_text) << where;
                // For DRAWICON with three bars, the number 1 as the condition (s) leaves 0
                // entries, while the same number as the price (b) still gives 3.
                EXPECT_EQ(EntryCount(result.m_draw_entry), kind == 's' ? 0u : bars) << where;
            }
        }
    }
}

// Every drawing function, given fewer arguments than it reads, returns the
// empty value.
TEST(DrawExecCounts, TooFewArgumentsGiveTheEmptyValue) {
    struct Needs {
        char const* name;
        std::size_t count;
    };
    // These are the least counts, not the full ones: DRAWLINE needs 4 although it takes a fifth,
    // and DRAWICON and DRAWTEXT need 3 of their 4. The inner loop stops one short, so PARTLINE2 is
    // tried only with no arguments at all.
    Needs const needs[] = {{"COLORRGB", 3},  {"DRAWICON", 3},    {"DRAWTEXT", 3},   {"VERTLINE", 2},
                           {"DRAWLINE", 4},  {"PARTLINE", 2},    {"POLYLINE", 2},   {"PARTLINE2", 1},
                           {"DRAWBARLINE", 4}, {"DRAWKLINE", 4}, {"DRAWKLINEEX", 5}, {"DRAWNUMBER", 4},
                           {"DRAWSL", 5},    {"STICKLINE", 5}};
    for (Needs const& need : needs) {
        for (std::size_t count = 0; count < need.count; ++count) {
            std::vector<DataExt> args(count, N(1));
            EXPECT_EQ(Describe(Call(need.name, args, 1)), "empty") << need.name << " with " << count;
        }
    }
}

// The count is held to the range 0 to 20, so a huge request cannot produce a huge label. 2.75 is
// exact in binary and is padded with zeros, while 0.1 shows the digits of its nearest double. A
// large negative count acts as 0, which rounds 0.1 to "0" and 2.75 to "3".
TEST(DrawNumberWorker, DecimalsHeldToTwenty) {
    DataExt cond = S({1, 1});
    DataExt price = S({10, 11});
    DataExt number = S({0.1, 2.75});
    EXPECT_EQ(DrawNumber(cond, price, number, 2000000000).m_draw_entry.JsonString(),
              Drawing("DRAWNUMBER", kNumbers,
                      {Label(10, "0.10000000000000000555"), Label(11, "2.75000000000000000000")}));
    EXPECT_EQ(DrawNumber(cond, price, number, -2000000000).m_draw_entry.JsonString(),
              Drawing("DRAWNUMBER", kNumbers, {Label(10, "0"), Label(11, "3")}));
}

TEST(DrawTextExec, QuoteInTextStaysIntact) {
    DataExt result = Call("DRAWTEXT", {S({1}), S({1}), T("a\"b\\c\n")}, 1);
    ASSERT_EQ(result.getType(), 3);
    // The drawing holds the text unescaped; escaping happens only when JsonString() writes it.
    EXPECT_EQ(result.m_draw_entry.draw_text, "a\"b\\c\n");
    std::string const json = result.m_draw_entry.JsonString();
    EXPECT_TRUE(json_check::IsValid(json)) << json;
    // Read without the C++ escapes, the JSON must contain a\"b\\c\n, where the line break has
    // become a backslash and the letter n. A raw line break inside a JSON string would be invalid.
    EXPECT_NE(json.find("\"draw_text\":\"a\\\"b\\\\c\\n\""), std::string::npos) << json;
}

}  // namespace
