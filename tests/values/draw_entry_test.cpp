// Drawing records: the exact drawing JSON text of every constructor and
// entry kind, escaping, non-finite numbers and copy semantics.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "compiler/draw_entry.h"
#include "support/draw_json.h"
#include "support/json_check.h"
#include "support/series_check.h"

namespace {

using draw_json::Drawing;
using series_check::kInf;
using series_check::kNan;
using series_check::M;

// Holds the JSON writer of the drawing records to exact text. A table pairs each drawing with its
// expected string, and one test walks it, comparing the text and then passing it through a JSON
// grammar check. Further tests cover appending to a buffer, the entry records on their own, which
// constructor sets the type, and copies and moves. Any change of key order, spacing or number
// format in the writer shows up here as a failure.
struct DrawCase {
    char const* label;
    DrawEntry entry;
    std::string expected;
};

// The arguments come in the order o, h, l, c, but std::map iterates by key, so Candle(10, 12, 9,
// 11) is expected as c 11, h 12, l 9, o 10.
std::map<std::string, double> Candle(double o, double h, double l, double c) {
    return {{"o", o}, {"h", h}, {"l", l}, {"c", c}};
}

// The first two rows spell out the whole text, including the space before the last brace, so the
// format is fixed here and not only through the Drawing helper. In the other rows Drawing takes
// name, text and type, then the contents of the six lists in output order: candles, positions,
// part lines, numbers, slope lines, sticks. Those contents are passed without their square
// brackets.
std::vector<DrawCase> DrawCases() {
    return {
        {"empty", DrawEntry(),
         "{\"draw_name\":\"\",\"draw_text\":\"\",\"draw_type\":0,\"draw_kline_datas\":[],"
         "\"draw_positions\":[],\"part_lines\":[],\"draw_numbers\":[],\"draw_sls\":[],"
         "\"stick_lines\":[] }"},
        {"text",
         DrawEntry("DRAWTEXT", {DrawPositionEntry(10.5, 0.0), DrawPositionEntry(M, 0.0)},
                   std::string("B")),
         "{\"draw_name\":\"DRAWTEXT\",\"draw_text\":\"B\",\"draw_type\":0,\"draw_kline_datas\":[],"
         "\"draw_positions\":[{\"price\":10.500000,\"offset\":0.000000},{\"price\":-100000."
         "000000,\"offset\":0.000000}],\"part_lines\":[],\"draw_numbers\":[],\"draw_sls\":[],"
         "\"stick_lines\":[] }"},
        {"candles in key order c,h,l,o; empty map",
         DrawEntry("DRAWKLINE",
                   std::vector<std::map<std::string, double>>{Candle(10, 12, 9, 11), {}}),
         Drawing("DRAWKLINE", "", 0, "{\"c\":11.000000,\"h\":12.000000,\"l\":9.000000,\"o\":10.000000},{}",
                 "", "", "", "", "")},
        {"integer type -1",
         DrawEntry("DRAWICON", std::vector<DrawPositionEntry>{DrawPositionEntry(1.0, -2.25)}, -1),
         Drawing("DRAWICON", "", -1, "", "{\"price\":1.000000,\"offset\":-2.250000}", "", "", "",
                 "")},
        {"positions only",
         DrawEntry("POLYLINE", std::vector<DrawPositionEntry>{DrawPositionEntry(0.0, 0.0)}),
         Drawing("POLYLINE", "", 0, "", "{\"price\":0.000000,\"offset\":0.000000}", "", "", "", "")},
        {"part lines, three entries",
         DrawEntry("PARTLINE2", std::vector<PartLineEntry>{PartLineEntry(1.0, "COLORRED"),
                                                           PartLineEntry(2.0, ""),
                                                           PartLineEntry(M, "RGB(1,2,3)")}),
         Drawing("PARTLINE2", "", 0, "", "",
                 "{\"price\":1.000000,\"color\":\"COLORRED\"},{\"price\":2.000000,\"color\":\"\"},"
                 "{\"price\":-100000.000000,\"color\":\"RGB(1,2,3)\"}",
                 "", "", "")},
        {"numbers",
         DrawEntry("DRAWNUMBER", std::vector<DrawNumberEntry>{DrawNumberEntry(3.5, "3.50")}),
         Drawing("DRAWNUMBER", "", 0, "", "", "", "{\"price\":3.500000,\"value\":\"3.50\"}", "", "")},
        {"slope lines: len and dir without decimals",
         DrawEntry("DRAWSL", std::vector<DrawSLEntry>{DrawSLEntry(1.25, -0.5, 3, -1)}),
         Drawing("DRAWSL", "", 0, "", "", "", "",
                 "{\"price\":1.250000,\"slop\":-0.500000,\"len\":3,\"dir\":-1}", "")},
        {"sticks: keys with underscores",
         DrawEntry("STICKLINE",
                   std::vector<StickLineEntry>{StickLineEntry(M, M, M, M)}),
         Drawing("STICKLINE", "", 0, "", "", "", "", "",
                 "{\"price1_\":-100000.000000,\"price2_\":-100000.000000,\"width_\":-100000.000000,"
                 "\"attr_\":-100000.000000}")},
        {"escaped texts",
         DrawEntry("A\"B\\C", std::vector<DrawPositionEntry>{}, std::string("line\nx\x01y\t")),
         Drawing("A\\\"B\\\\C", "line\\nx\\u0001y\\t", 0, "", "", "", "", "", "")},
        {"escaped colour, label and candle key",
         [] {
             // The constructor fills only the part lines, so the label and the candle are added by
             // hand. One drawing then checks escaping in three places: a colour, a label and a map
             // key.
             DrawEntry e("PARTLINE2", std::vector<PartLineEntry>{PartLineEntry(1.0, "a\"b")});
             // The label is a single backslash, which must come out as two in the JSON text.
             e.draw_numbers.emplace_back(2.0, "\\");
             e.draw_kline_datas.push_back({{"k\"", 1.0}});
             return e;
         }(),
         Drawing("PARTLINE2", "", 0, "{\"k\\\"\":1.000000}", "",
                 "{\"price\":1.000000,\"color\":\"a\\\"b\"}", "{\"price\":2.000000,\"value\":\"\\\\\"}",
                 "", "")},
        {"non-finite numbers are null",
         [] {
             // JSON has no token for NaN or infinity, so each such number must become null. The
             // finite 1.0 in the same record shows that only the affected field changes.
             DrawEntry e("STICKLINE", std::vector<StickLineEntry>{StickLineEntry(kNan, kInf, -kInf, 1.0)});
             e.draw_positions.emplace_back(kNan, kInf);
             // len and dir are written without decimals and stay 0 next to two nulls.
             e.draw_sls.emplace_back(-kInf, kNan, 0, 0);
             e.draw_kline_datas.push_back({{"c", kNan}});
             return e;
         }(),
         Drawing("STICKLINE", "", 0, "{\"c\":null}", "{\"price\":null,\"offset\":null}", "", "",
                 "{\"price\":null,\"slop\":null,\"len\":0,\"dir\":0}",
                 "{\"price1_\":null,\"price2_\":null,\"width_\":null,\"attr_\":1.000000}")},
    };
}

// The two checks back each other up: the comparison pins the text, and the grammar check would
// catch an expected string that is itself malformed.
TEST(DrawEntryJson, ExactTextOfEveryKind) {
    for (auto const& c : DrawCases()) {
        SCOPED_TRACE(c.label);
        std::string json = c.entry.JsonString();
        EXPECT_EQ(json, c.expected);
        EXPECT_TRUE(json_check::IsValid(json)) << json;
    }
}

// The buffer starts non-empty, so a writer that cleared or overwrote it would lose the prefix.
TEST(DrawEntryJson, AppendJsonAddsToTheBuffer) {
    std::string out = "prefix:";
    DrawEntry().AppendJson(out);
    EXPECT_EQ(out, "prefix:" + DrawEntry().JsonString());
}

TEST(DrawEntryJson, EntryRecordsAlone) {
    struct Row {
        std::string json;
        std::string expected;
    };
    // The rows reach for the edges of the number format. 1e20 must come out in full, 21 digits
    // before the point and no exponent, while 1e-7 is below half of the sixth decimal and becomes
    // 0.000000. 2147483647 is the largest 32-bit int.
    std::vector<Row> rows = {
        {DrawPositionEntry(1.5, -0.25).JsonString(), "{\"price\":1.500000,\"offset\":-0.250000}"},
        {PartLineEntry(0.0, "x").JsonString(), "{\"price\":0.000000,\"color\":\"x\"}"},
        {DrawNumberEntry(-1.0, "").JsonString(), "{\"price\":-1.000000,\"value\":\"\"}"},
        {DrawSLEntry(2.0, 0.125, -7, 2147483647).JsonString(),
         "{\"price\":2.000000,\"slop\":0.125000,\"len\":-7,\"dir\":2147483647}"},
        {StickLineEntry(1, 2, 3, 4).JsonString(),
         "{\"price1_\":1.000000,\"price2_\":2.000000,\"width_\":3.000000,\"attr_\":4.000000}"},
        {DrawPositionEntry(1e20, 1e-7).JsonString(),
         "{\"price\":100000000000000000000.000000,\"offset\":0.000000}"},
    };
    for (auto const& r : rows) {
        EXPECT_EQ(r.json, r.expected);
        EXPECT_TRUE(json_check::IsValid(r.json)) << r.json;
    }
}

// The type of the third argument picks the constructor: 7 goes to draw_type and leaves the text
// empty, a std::string goes to draw_text and leaves the type 0.
TEST(DrawEntryJson, OnlyTheIntegerConstructorSetsTheType) {
    std::vector<DrawPositionEntry> p{DrawPositionEntry(1, 0)};
    EXPECT_EQ(DrawEntry("X", p, 7).draw_type, 7);
    EXPECT_EQ(DrawEntry("X", p, std::string("t")).draw_type, 0);
    EXPECT_EQ(DrawEntry("X", p).draw_type, 0);
    EXPECT_EQ(DrawEntry("X", p, std::string("t")).draw_text, "t");
    EXPECT_TRUE(DrawEntry("X", p, 7).draw_text.empty());
}

TEST(DrawEntryCopy, CopiesAreIndependentAndMovesCarryEverything) {
    DrawEntry original("DRAWLINE", std::vector<DrawPositionEntry>{DrawPositionEntry(1, 2)}, 3);
    original.draw_text = "t";
    std::string before = original.JsonString();

    DrawEntry copy(original);
    // An entry's field, the list's length and the name are all changed in the copy; the original
    // must still give the text saved before.
    copy.draw_positions[0].price = 9;
    copy.draw_positions.emplace_back(4, 5);
    copy.draw_name = "other";
    EXPECT_EQ(original.JsonString(), before);

    DrawEntry target;
    // The changed copy is what moves, so target must show the new name, two positions and the
    // price 9, along with the text and type that came from the original. The moved-from copy is
    // not read again.
    target = std::move(copy);
    EXPECT_EQ(target.draw_name, "other");
    EXPECT_EQ(target.draw_text, "t");
    EXPECT_EQ(target.draw_type, 3);
    // ASSERT ends the test here if the list is short, so the index below never reads past its end.
    ASSERT_EQ(target.draw_positions.size(), 2u);
    EXPECT_EQ(target.draw_positions[0].price, 9);

    DrawEntry assigned;
    assigned = original;
    EXPECT_EQ(assigned.JsonString(), before);
}

}  // namespace
