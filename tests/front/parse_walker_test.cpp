// Semantic check: which formulas pass, and which error each pass raises, in
// the order of the passes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "compiler/ast_node.h"
#include "compiler/parse_walker.h"
#include "front_helpers.h"
#include "support/error_json.h"
#include "support/param_names.h"

namespace {

using error_json::ErrorJson;
using front_test::CheckError;

// Checks the semantic pass that follows parsing, from two sides. The table sends formula texts
// through lexer, parser and ParseWalker by way of CheckError and compares the resulting error
// JSON, so a row expected to pass must also get through the lexer and parser. The remaining tests
// build trees by hand with Node and give them straight to the walker through WalkError, which
// reaches shapes that no text produces. Since the walker stops at its first error, a row with
// several mistakes shows which pass runs first.
struct CheckCase {
    std::string text;
    std::string json;  // "" when the formula passes
};

class ParseWalkerCases : public testing::TestWithParam<CheckCase> {};

TEST_P(ParseWalkerCases, ErrorJson) {
    EXPECT_EQ(CheckError(GetParam().text), GetParam().json) << "formula: " << GetParam().text;
}


// Lines count from 1 and columns from 0: in "X: MA(C, MA(C));" the outer call has its two
// arguments, and the inner one, at column 9, is reported. A function may allow several separate
// counts: PARTLINE2 takes 3 or 5 arguments but not 4, DRAWICON 3 or 4. A comma with nothing after
// it adds no argument, so "MA(C, )" fails like "MA(C)". Rejected statement shapes carry position
// 0,0 and the text "Property", not the place of the name.
INSTANTIATE_TEST_SUITE_P(
    Formulas, ParseWalkerCases,
    testing::Values(
        CheckCase{"", ""},
        CheckCase{"X: C;", ""},
        CheckCase{"X := C; Y: X;", ""},
        CheckCase{"Y: X; X := C;", ""},  // declared by a later statement
        CheckCase{"X: 1; X := 2;", ""},
        CheckCase{"x: 1; y: x + NULL, COLORRED;", ""},
        CheckCase{"C;", ""},
        CheckCase{"MA(C, 5);", ""},
        CheckCase{"PARTLINE2(C, 1, 2);", ""},
        CheckCase{"PARTLINE2(C, 1, 2, 3, 4);", ""},
        CheckCase{"DRAWICON(C, 1, 'a');", ""},
        CheckCase{"DRAWICON(C, 1, 'a', 2);", ""},
        CheckCase{"X: 1 + DRAWTEXT(C, 1, 'a');", ""},  // drawing calls are counted like others
        // Pass 1: statement shapes.
        CheckCase{"X;", ErrorJson(0, 0, 10007, "Property")},
        CheckCase{"X + 1;", ErrorJson(0, 0, 10007, "Property")},
        CheckCase{"X: 1;\nX, COLORRED;", ErrorJson(0, 0, 10007, "Property")},
        // Pass 2: undeclared variables, first in tree order.
        CheckCase{"Y: Z;", ErrorJson(1, 3, 10001, "Z")},
        CheckCase{"X: b + a;", ErrorJson(1, 3, 10001, "b")},
        CheckCase{"X: MA(C, a) + b;", ErrorJson(1, 9, 10001, "a")},
        CheckCase{"X: C, Y;", ErrorJson(1, 6, 10001, "Y")},
        CheckCase{"X: 1;\n  Y: X + x;", ErrorJson(2, 9, 10001, "x")},
        CheckCase{"DRAWTEXT(C, 1, n);", ErrorJson(1, 15, 10001, "n")},
        // Pass 3: argument counts, outer call before inner.
        CheckCase{"X: MA(C);", ErrorJson(1, 3, 90000, "MA")},
        CheckCase{"X: MA(C, MA(C));", ErrorJson(1, 9, 90000, "MA")},
        CheckCase{"X: MA(C, );", ErrorJson(1, 3, 90000, "MA")},
        CheckCase{"X: MA;", ErrorJson(1, 3, 90000, "MA")},
        CheckCase{"X: C(1);", ErrorJson(1, 3, 90000, "C")},
        CheckCase{"MA(C);", ErrorJson(1, 0, 90000, "MA")},
        CheckCase{"X: 1, MA(C);", ErrorJson(1, 6, 90000, "MA")},
        CheckCase{"X: 2 * (1 + HHV(C));", ErrorJson(1, 12, 90000, "HHV")},
        CheckCase{"PARTLINE2;", ErrorJson(1, 0, 90000, "PARTLINE2")},
        CheckCase{"PARTLINE2(C);", ErrorJson(1, 0, 90000, "PARTLINE2")},
        CheckCase{"PARTLINE2(C, 1);", ErrorJson(1, 0, 90000, "PARTLINE2")},
        CheckCase{"PARTLINE2(C, 1, 2, 3);", ErrorJson(1, 0, 90000, "PARTLINE2")},
        CheckCase{"DRAWICON(C, 1);", ErrorJson(1, 0, 90000, "DRAWICON")},
        CheckCase{"DRAWICON(C, 1, 2, 3, 4);", ErrorJson(1, 0, 90000, "DRAWICON")},
        // The passes run one after the other over the whole formula.
        CheckCase{"X: Y; Z;", ErrorJson(0, 0, 10007, "Property")},
        CheckCase{"X: Y; Z: MA(C);", ErrorJson(1, 3, 10001, "Y")},
        CheckCase{"Z: MA(C); X: Y;", ErrorJson(1, 13, 10001, "Y")}),
    param_names::ByText<&CheckCase::text>());

// Text and position are set by hand because the walker copies them into its error record; nodes
// that leave the position out report 0,0.
std::shared_ptr<AstNode> Node(AstNode::Type type, std::string const& text,
                              std::uint64_t line = 0, std::uint64_t column = 0) {
    std::shared_ptr<AstNode> node = AstNode::Create(type, text);
    node->line_info_.line = line;
    node->line_info_.column = column;
    return node;
}

// Gives "" when the walk succeeds, which also requires Walker to return true, else the error JSON.
// Each call uses a new walker, so no declared names carry over from one tree to the next.
std::string WalkError(std::shared_ptr<AstNode> const& root) {
    try {
        ParseWalker walker;
        EXPECT_TRUE(walker.Walker(root));
        return "";
    } catch (Exception const& e) {
        return e.ToString();
    }
}

// Statement shapes the parser never builds are still rejected.
TEST(ParseWalkerTest, HandBuiltStatementShapes) {
    // A statement with no children at all is reported by its own text.
    auto root = Node(AstNode::Root, "Root");
    root->AddChild(Node(AstNode::Statement, "Statement"));
    EXPECT_EQ(WalkError(root), ErrorJson(0, 0, 10007, "Statement"));

    // Wraps the node under test in an otherwise well-formed tree, with the Property list as second
    // child, so an error can only come from that node.
    auto assignment_of = [](std::shared_ptr<AstNode> const& assignment) {
        auto r = Node(AstNode::Root, "Root");
        auto statement = Node(AstNode::Statement, "Statement");
        statement->AddChild(assignment);
        statement->AddChild(Node(AstNode::Property, "Property"));
        r->AddChild(statement);
        return r;
    };

    auto missing = Node(AstNode::ReturnAssign, ":", 1, 1);
    EXPECT_EQ(WalkError(assignment_of(missing)), ErrorJson(1, 1, 10007, ":"));

    // The left side is a number instead of a name. The error points at the operator, 2,3, not at
    // the offending Digit at 2,0.
    auto not_a_name = Node(AstNode::Assignment, ":=", 2, 3);
    not_a_name->AddChild(Node(AstNode::Digit, "1", 2, 0));
    not_a_name->AddChild(Node(AstNode::Digit, "2", 2, 5));
    EXPECT_EQ(WalkError(assignment_of(not_a_name)), ErrorJson(2, 3, 10007, ":="));

    auto one_side = Node(AstNode::ReturnAssign, ":", 1, 1);
    one_side->AddChild(Node(AstNode::Identifier, "X", 1, 0));
    EXPECT_EQ(WalkError(assignment_of(one_side)), ErrorJson(1, 1, 10007, ":"));

    // Exactly two children are accepted: none, one and now three each end in 10007 at the
    // operator.
    auto three = Node(AstNode::ReturnAssign, ":", 1, 1);
    three->AddChild(Node(AstNode::Identifier, "X", 1, 0));
    three->AddChild(Node(AstNode::Digit, "1", 1, 2));
    three->AddChild(Node(AstNode::Digit, "2", 1, 3));
    EXPECT_EQ(WalkError(assignment_of(three)), ErrorJson(1, 1, 10007, ":"));

    // Here the error names the "+" node and its position, while the parsed text "X + 1;" in the
    // table gives "Property" at 0,0.
    auto expression = Node(AstNode::Add, "+", 1, 4);
    EXPECT_EQ(WalkError(assignment_of(expression)), ErrorJson(1, 4, 10007, "+"));
}

// A function name the table does not know has no allowed count.
TEST(ParseWalkerTest, UnknownFunctionHasNoAllowedCount) {
    auto root = Node(AstNode::Root, "Root");
    auto statement = Node(AstNode::Statement, "Statement");
    // The call has no arguments and still fails with 90000, so an unknown name is not taken as a
    // function of zero arguments. The statement's shape is valid, which lets the walk get as far
    // as the count check.
    statement->AddChild(Node(AstNode::Fun, "NOSUCH", 1, 0));
    statement->AddChild(Node(AstNode::Property, "Property"));
    root->AddChild(statement);
    EXPECT_EQ(WalkError(root), ErrorJson(1, 0, 90000, "NOSUCH"));
}

}  // namespace
