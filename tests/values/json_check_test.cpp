// The tests' JSON checker must reject what a broken writer would produce,
// or the validity checks elsewhere prove nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json_check.h"

namespace {

TEST(JsonCheck, AcceptsAndRejects) {
    struct Row {
        std::string text;
        bool valid;
    };
    std::vector<Row> rows = {
        {"{}", true},
        {"{\"a\":[1,-2.5,0.000000,null,true,false,\"x\\\"\\\\\\n\\u001f\"]}", true},
        {"{\"a\":{\"b\":[] } }", true},
        {"{\"a\":\"x\"y\"}", false},         // unescaped quote
        {"{\"a\":\"x\\y\"}", false},         // bad escape
        {std::string("{\"a\":\"\x01\"}"), false},  // raw control byte
        {"{\"a\":nan}", false},
        {"{\"a\":inf}", false},
        {"{\"a\":1.}", false},
        {"{\"a\":01}", false},
        {"[1,]", false},
        {"{\"a\":1,}", false},
        {"{\"a\":1}}", false},
        {"{\"a\"", false},
        {"", false},
    };
    for (auto const& r : rows) {
        EXPECT_EQ(json_check::IsValidJson(r.text), r.valid) << r.text;
    }
}

}  // namespace
