// Deep input: nesting and long operator chains end in an error record at the
// tree-depth bound instead of exhausting the stack, and trees just inside
// the bound go through the whole front end.
#include <gtest/gtest.h>

#include <string>

#include "compiler/parser.h"
#include "front_helpers.h"
#include "support/error_json.h"

namespace {

using error_json::ErrorJson;
using front_test::CheckError;

std::string Repeat(std::string const& piece, int count) {
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        out += piece;
    }
    return out;
}

// «X:1+1+...+1;» with `count` additions.
std::string Chain(int count) { return "X:1" + Repeat("+1", count) + ";"; }

// «X:((...(1)...));» with `count` parentheses.
std::string Nested(int count) { return "X:" + Repeat("(", count) + "1" + Repeat(")", count) + ";"; }

TEST(DeepInputTest, BoundIsSeveralHundredLevels) {
    EXPECT_GE(kMaxTreeDepth, 200);
    EXPECT_LE(kMaxTreeDepth, 1000);
}

TEST(DeepInputTest, MillionOpeningParentheses) {
    EXPECT_EQ(CheckError("X:" + Repeat("(", 1000000)), ErrorJson(1, 255, 10006, "("));
}

TEST(DeepInputTest, LongChainOfAdditions) {
    // The chain's node for the 253rd "+" would stand below level 256.
    EXPECT_EQ(CheckError(Chain(200000)), ErrorJson(1, 507, 10006, "+"));
}

TEST(DeepInputTest, TreesAtTheBoundCompile) {
    // Root, Statement, ReturnAssign, then the value's levels.
    EXPECT_EQ(CheckError(Chain(kMaxTreeDepth - 4)), "");
    EXPECT_NE(CheckError(Chain(kMaxTreeDepth - 3)), "");
    EXPECT_EQ(CheckError(Nested(kMaxTreeDepth - 4)), "");
    EXPECT_EQ(CheckError(Nested(kMaxTreeDepth - 3)), ErrorJson(1, 255, 10006, "1"));
}

TEST(DeepInputTest, DeepestTreePrints) {
    const std::string dump = front_test::Tree(Chain(kMaxTreeDepth - 4));
    const std::string deepest = std::string(kMaxTreeDepth - 1, '\t') + "Digit : 1\n";
    EXPECT_NE(dump.find(deepest), std::string::npos);
    EXPECT_EQ(dump.find("\t" + deepest), std::string::npos);
}

struct DeepCase {
    std::string name;
    std::string text;
};

class DeepShapes : public testing::TestWithParam<DeepCase> {};

// Every shape that deepens the tree or the recursion is cut off with 10006.
TEST_P(DeepShapes, EndInAnErrorRecord) {
    const std::string json = CheckError(GetParam().text);
    EXPECT_NE(json.find("\"err_code\" : 10006"), std::string::npos) << json;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DeepShapes,
    testing::Values(
        DeepCase{"Calls", "X:" + Repeat("MA(", 300000)},
        DeepCase{"ClosedCalls", "X:" + Repeat("ABS(", 5000) + "1" + Repeat(")", 5000) + ";"},
        DeepCase{"CallStatement", Repeat("ABS(", 300000)},
        DeepCase{"RightNested", "X:" + Repeat("1+(", 200000) + "1" + Repeat(")", 200000) + ";"},
        DeepCase{"Products", "X:2" + Repeat("*2", 200000) + ";"},
        DeepCase{"Comparisons", "X:1" + Repeat("<1", 200000) + ";"},
        DeepCase{"Ors", "X:1" + Repeat(" OR 1", 200000) + ";"},
        DeepCase{"InProperty", "X:1,1" + Repeat("+1", 200000) + ";"},
        DeepCase{"InArgument", "X:MA(1" + Repeat("-1", 200000) + ",5);"},
        DeepCase{"AssignmentLeftSide", "X" + Repeat("+1", 200000) + ":1;"},
        DeepCase{"Mixed", "X:" + Repeat("(1*2+", 100000) + "1" + Repeat(")", 100000) + ";"}),
    [](testing::TestParamInfo<DeepCase> const& info) { return info.param.name; });

// Many statements and many arguments make wide trees, not deep ones.
TEST(DeepInputTest, WideTreesAreFine) {
    EXPECT_EQ(CheckError(Repeat("X:1;", 30000)), "");
    EXPECT_EQ(CheckError("X:1" + Repeat(",COLORRED", 30000) + ";"), "");
    EXPECT_NE(CheckError("X:MA(" + Repeat("1,", 30000) + "1);")
                  .find("\"err_code\" : 90000"),
              std::string::npos);
}

}  // namespace
