// The JSON checker that every case run relies on must itself reject what is
// not JSON, or the runner's validity check proves nothing.
#include "support/json_check.h"

#include <gtest/gtest.h>

#include <string>

#include "support/param_names.h"

namespace {

// Runs a table of texts through IsValid and compares each verdict with the expected one, then
// checks the tree, the spans and the depth limit with separate tests. Each Sample pairs a text
// with its verdict and becomes one named case of the parameterised suite.
struct Sample {
    const char* text;
    bool valid;
};

class JsonCheckTest : public ::testing::TestWithParam<Sample> {};

TEST_P(JsonCheckTest, Classifies) {
    std::string error;
    EXPECT_EQ(json_check::IsValid(GetParam().text, &error), GetParam().valid)
        << GetParam().text << " : " << error;
}

// Doubled backslashes reach the reader as JSON escapes, while \n and \xNN become raw bytes before
// it sees them. So "a\nb" tests a bare newline inside a string, and C0 AF an overlong form.
INSTANTIATE_TEST_SUITE_P(
    Samples, JsonCheckTest,
    ::testing::Values(Sample{"{}", true}, Sample{" [1, -0.5e+3, \"a\\n\\u00e9\", null, true] ", true},
                      Sample{"{\"a\":{\"b\":[]}}", true}, Sample{"\"\xE4\xB8\xAD\"", true},
                      Sample{"\"\\ud83d\\ude00\"", true}, Sample{"-100000.000000", true},
                      Sample{"", false}, Sample{"{", false}, Sample{"[1,]", false},
                      Sample{"{\"a\" 1}", false}, Sample{"nan", false}, Sample{"01", false},
                      Sample{"1.", false}, Sample{"\"a\nb\"", false}, Sample{"\"\\x\"", false},
                      Sample{"\"\xFF\"", false}, Sample{"\"\xC0\xAF\"", false},
                      Sample{"\"\\ud800\"", false}, Sample{"{} {}", false},
                      Sample{"{ \"line\" : 0, \"desc\" : \"x\" }", true}),
    [](::testing::TestParamInfo<Sample> const& info) {
        // Punctuation is dropped from names, so "" and "{" both read as "invalid"; the index
        // separates them as 06_invalid and 07_invalid.
        return param_names::FromText(info.index, std::string(info.param.valid ? "valid " : "invalid ") + info.param.text);
    });

TEST(JsonCheck, GivesMembersAndSpans) {
    json_check::Value root;
    const std::string text = "{\"a\":[1.500000,null],\"b\":{\"c\":\"x\"} }";
    ASSERT_TRUE(json_check::Parse(text, &root, nullptr));
    const json_check::Value* a = root.Find("a");
    ASSERT_NE(a, nullptr);
    // Must be an ASSERT, since the lines below index into items.
    ASSERT_EQ(a->items.size(), 2u);
    EXPECT_EQ(a->items[0].text, "1.500000");
    EXPECT_EQ(a->items[1].kind, json_check::Value::Null);
    const json_check::Value* b = root.Find("b");
    ASSERT_NE(b, nullptr);
    // The blank after the inner object shows that a span ends at the closing brace.
    EXPECT_EQ(text.substr(b->begin, b->end - b->begin), "{\"c\":\"x\"}");
    EXPECT_EQ(root.Find("z"), nullptr);
}

TEST(JsonCheck, DeepNestingIsRejectedNotFatal) {
    // The reader gives up at offset 513, long before it has recursed through all the brackets.
    EXPECT_FALSE(json_check::IsValid(std::string(100000, '[')));
}

}  // namespace
