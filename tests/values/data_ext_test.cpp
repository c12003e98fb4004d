// The value type: tags, what each constructor and setter leaves behind, and
// deep copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/data_ext.h"

namespace {

// Checks the value type through its public face: what tag each constructor and setter leaves,
// which fields stay as they were, and whether a copy shares anything with its source. Drawings are
// compared by their JSON text, so the text of a default DrawEntry stands here for "no drawing".
// Each test builds its own values and shares nothing else with the others.
const std::string kEmptyDraw = DrawEntry().JsonString();

TEST(DataExt, TagsAndTests) {
    struct Row {
        char const* label;
        DataExt value;
        int type;
        bool list, number, text;
    };
    DrawEntry draw("DRAWNUMBER", std::vector<DrawNumberEntry>{DrawNumberEntry(1, "1")});
    // Tag 0 covers both the default value and a series, so an empty value counts as a list. A
    // drawing, tag 3, answers no to all three questions and is told apart by getType alone.
    std::vector<Row> rows = {
        {"empty", DataExt(), 0, true, false, false},
        {"series", DataExt(std::vector<double>{1, 2}), 0, true, false, false},
        {"number", DataExt(5.0), 1, false, true, false},
        {"text", DataExt(std::string("COLORRED")), 2, false, false, true},
        {"drawing", DataExt(draw), 3, false, false, false},
    };
    for (auto const& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(r.value.getType(), r.type);
        EXPECT_EQ(r.value.isListType(), r.list);
        EXPECT_EQ(r.value.isSingleNumberType(), r.number);
        EXPECT_EQ(r.value.isStringType(), r.text);
    }
}

TEST(DataExt, ConstructorsLeaveUnnamedFieldsEmpty) {
    DataExt empty;
    EXPECT_TRUE(empty.getRawData().empty());
    EXPECT_EQ(empty.getSingleNumber(), 0.0);
    EXPECT_TRUE(empty.m_string.empty());
    EXPECT_EQ(empty.m_draw_entry.JsonString(), kEmptyDraw);

    DataExt number(5.0);
    EXPECT_EQ(number.getSingleNumber(), 5.0);
    EXPECT_TRUE(number.getRawData().empty());
    EXPECT_EQ(number.m_draw_entry.JsonString(), kEmptyDraw);

    DataExt text(std::string("t"));
    EXPECT_EQ(text.m_string, "t");
    EXPECT_EQ(text.getSingleNumber(), 0.0);
    EXPECT_TRUE(text.getRawData().empty());

    DrawEntry draw("STICKLINE", std::vector<StickLineEntry>{StickLineEntry(1, 2, 3, 4)});
    std::string drawJson = draw.JsonString();
    DataExt drawing(draw);
    EXPECT_EQ(drawing.m_draw_entry.JsonString(), drawJson);
    EXPECT_EQ(draw.JsonString(), drawJson);  // the argument is left as it was
    EXPECT_EQ(drawing.getSingleNumber(), 0.0);
    EXPECT_TRUE(drawing.getRawData().empty());
    EXPECT_TRUE(drawing.m_string.empty());
}

// The argument is an lvalue. A constructor that took over its buffer would leave v empty, so v is
// held to a literal first; only then does comparing the value with v prove anything.
TEST(DataExt, SeriesConstructorLeavesANamedVectorAlone) {
    std::vector<double> v{1.0, 2.0, 3.0};
    DataExt value(v);
    EXPECT_EQ(v, (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_EQ(value.getRawData(), v);
}

// One value goes from number to series to number and back to series. Each setter moves the tag but
// clears nothing: after setRawData the old 7.0 is still readable, and after setSingleNumber the
// series is.
TEST(DataExt, SettersChangeTheTagAndKeepTheOtherFields) {
    DataExt value(7.0);
    value.setRawData({1.0, 2.0});
    EXPECT_TRUE(value.isListType());
    EXPECT_EQ(value.getSingleNumber(), 7.0);
    EXPECT_EQ(value.getRawData(), (std::vector<double>{1.0, 2.0}));

    value.setSingleNumber(3.0);
    EXPECT_TRUE(value.isSingleNumberType());
    EXPECT_EQ(value.getSingleNumber(), 3.0);
    EXPECT_EQ(value.getRawData(), (std::vector<double>{1.0, 2.0}));

    // Its own series handed back in is kept, and the tag returns to 0.
    value.setRawData(value.getRawData());
    EXPECT_TRUE(value.isListType());
    EXPECT_EQ(value.getRawData(), (std::vector<double>{1.0, 2.0}));

    DataExt text(std::string("t"));
    text.setSingleNumber(1.0);
    EXPECT_EQ(text.m_string, "t");
}

// The push_back goes through one call and the size is read through a second; a getter that
// returned a copy would still give 1.
TEST(DataExt, GetRawDataIsTheValuesOwnSeries) {
    DataExt value(std::vector<double>{1.0});
    value.getRawData().push_back(2.0);
    EXPECT_EQ(value.getRawData().size(), 2u);
}

TEST(DataExt, CopiesAreDeep) {
    DrawEntry draw("PARTLINE2", std::vector<PartLineEntry>{PartLineEntry(1.0, "COLORRED")});
    DataExt original(draw);
    // Written straight into the field, not through setRawData, so the tag stays 3 while the value
    // holds both a drawing and a series to copy.
    original.m_raw_data = {1.0};
    std::string before = original.m_draw_entry.JsonString();

    DataExt copy(original);
    // The copy is changed at three depths: a field inside an entry, the length of the entry list,
    // and an element of the series. A buffer shared with the original would show in one of the
    // checks below.
    copy.m_draw_entry.part_lines[0].color = "COLORBLUE";
    copy.m_draw_entry.part_lines.emplace_back(2.0, "x");
    copy.getRawData()[0] = 9.0;
    EXPECT_EQ(original.m_draw_entry.JsonString(), before);
    EXPECT_EQ(original.getRawData()[0], 1.0);
    EXPECT_EQ(copy.getType(), 3);

    DataExt assigned;
    assigned = original;
    EXPECT_EQ(assigned.getType(), 3);
    EXPECT_EQ(assigned.m_draw_entry.JsonString(), before);
}

TEST(DataExt, DebugPrint) {
    struct Row {
        char const* label;
        DataExt value;
        std::string expected;
    };
    std::vector<Row> rows = {
        {"empty series", DataExt(), "m_raw_data size:0\n{}\n"},
        {"number", DataExt(5.0), "m_raw_data size:0\n"},
        {"series", DataExt(std::vector<double>{1.5, -100000.0}),
         "m_raw_data size:2\n{1.500000,-100000.000000}\n"},
    };
    for (auto const& r : rows) {
        SCOPED_TRACE(r.label);
        // toString writes to stdout, so each row opens its own capture, and reading the capture
        // closes it before the next row. A number prints the size line without braces, while an
        // empty series still prints {}.
        testing::internal::CaptureStdout();
        r.value.toString();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), r.expected);
    }
}

}  // namespace
