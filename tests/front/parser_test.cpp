// Parser: trees as AstNode::Dump prints them, node positions, and every
// parse error with its exact error JSON text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "compiler/ast_node.h"
#include "front_helpers.h"
#include "support/error_json.h"
#include "support/param_names.h"

namespace {

using error_json::ErrorJson;
using front_test::Parse;
using front_test::ParseError;
using front_test::Tree;

// One formula and the tree it must give. The cases further down use formulas that parse without an
// error, so a formula that is meant to be rejected belongs in ErrorCase instead.
struct TreeCase {
    // The formula as source text. It also feeds the test name through param_names::ByText, and
    // gtest needs distinct names within one suite, so two cases should not share a text.
    std::string text;
    // The complete expected Dump output, compared as a whole. It starts with a line feed, indents
    // each level below Root by one more tab and ends with a line feed.
    std::string dump;
};

// Adds nothing to the gtest base. It ties TEST_P and the instantiation together by name, and it is
// separate from ParserErrors because a fixture carries a single parameter type.
class ParserTrees : public testing::TestWithParam<TreeCase> {};

// Compares whole strings, so a changed child order, nesting depth, statement number or operator
// spelling fails the case, while a wrong node position does not: Dump leaves positions out.
TEST_P(ParserTrees, DumpText) {
    // The formula is added to the message because gtest allows just letters, digits and
    // underscores in a test name, which cannot show operators, quotes or line feeds.
    EXPECT_EQ(Tree(GetParam().text), GetParam().dump) << "formula: " << GetParam().text;
}

// The deeper a node is printed, the tighter it binds. In "X: MA(C,-5)*-1 - C-1;" the minus signs
// before 5 and the first 1 belong to Digit tokens, so "*" joins MA(...) and -1. The two remaining
// minus signs are operators of one level and group to the left: ((MA(C,-5) * -1) - C) - 1, printed
// as an Add inside an Add. In "X;X + 1, COLORRED;" neither statement has a ":" or ":=", so the
// parsed left side is dropped and a Property node alone remains below Statement, still printed
// when it has no children.
INSTANTIATE_TEST_SUITE_P(
    Formulas, ParserTrees,
    testing::Values(
        TreeCase{"", "\nRoot : Root\n"},
        TreeCase{"  // nothing but a comment\n", "\nRoot : Root\n"},
        TreeCase{"X: C;",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tReturnAssign : :\n"
                 "\t\t\tIdentifier : X\n"
                 "\t\t\tFun : C\n"
                 "\t\tProperty : Property\n"},
        TreeCase{"X : 1 + 2 * 3;",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tReturnAssign : :\n"
                 "\t\t\tIdentifier : X\n"
                 "\t\t\tAdd : +\n"
                 "\t\t\t\tDigit : 1\n"
                 "\t\t\t\tMul : *\n"
                 "\t\t\t\t\tDigit : 2\n"
                 "\t\t\t\t\tDigit : 3\n"
                 "\t\tProperty : Property\n"},
        // Left-associative, with the operator as written in the node's text.
        TreeCase{"A := 10 - 2 - 3;",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tAssignment : :=\n"
                 "\t\t\tIdentifier : A\n"
                 "\t\t\tAdd : -\n"
                 "\t\t\t\tAdd : -\n"
                 "\t\t\t\t\tDigit : 10\n"
                 "\t\t\t\t\tDigit : 2\n"
                 "\t\t\t\tDigit : 3\n"
                 "\t\tProperty : Property\n"},
        // Parentheses leave no node.
        TreeCase{"X : (1 + 2) * 3;",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tReturnAssign : :\n"
                 "\t\t\tIdentifier : X\n"
                 "\t\t\tMul : *\n"
                 "\t\t\t\tAdd : +\n"
                 "\t\t\t\t\tDigit : 1\n"
                 "\t\t\t\t\tDigit : 2\n"
                 "\t\t\t\tDigit : 3\n"
                 "\t\tProperty : Property\n"},
        TreeCase{"X : ((1));",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tReturnAssign : :\n"
                 "\t\t\tIdentifier : X\n"
                 "\t\t\tDigit : 1\n"
                 "\t\tProperty : Property\n"},
        TreeCase{"X : A > 1 AND B < 2 OR A = B;",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tReturnAssign : :\n"
                 "\t\t\tIdentifier : X\n"
                 "\t\t\tOr : OR\n"
                 "\t\t\t\tAnd : AND\n"
                 "\t\t\t\t\tRel : >\n"
                 "\t\t\t\t\t\tIdentifier : A\n"
                 "\t\t\t\t\t\tDigit : 1\n"
                 "\t\t\t\t\tRel : <\n"
                 "\t\t\t\t\t\tIdentifier : B\n"
                 "\t\t\t\t\t\tDigit : 2\n"
                 "\t\t\t\tEqual : =\n"
                 "\t\t\t\t\tIdentifier : A\n"
                 "\t\t\t\t\tIdentifier : B\n"
                 "\t\tProperty : Property\n"},
        // One operator of each level, tightest last, so each binds below the
        // one before it.
        TreeCase{"X: a | b && c <> d >= e - f / g;",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tReturnAssign : :\n"
                 "\t\t\tIdentifier : X\n"
                 "\t\t\tOr : |\n"
                 "\t\t\t\tIdentifier : a\n"
                 "\t\t\t\tAnd : &&\n"
                 "\t\t\t\t\tIdentifier : b\n"
                 "\t\t\t\t\tEqual : <>\n"
                 "\t\t\t\t\t\tIdentifier : c\n"
                 "\t\t\t\t\t\tRel : >=\n"
                 "\t\t\t\t\t\t\tIdentifier : d\n"
                 "\t\t\t\t\t\t\tAdd : -\n"
                 "\t\t\t\t\t\t\t\tIdentifier : e\n"
                 "\t\t\t\t\t\t\t\tMul : /\n"
                 "\t\t\t\t\t\t\t\t\tIdentifier : f\n"
                 "\t\t\t\t\t\t\t\t\tIdentifier : g\n"
                 "\t\tProperty : Property\n"},
        // The same levels tightest first: a left-deep tree.
        TreeCase{"X: a * b + c <= d != e & f || g;",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tReturnAssign : :\n"
                 "\t\t\tIdentifier : X\n"
                 "\t\t\tOr : ||\n"
                 "\t\t\t\tAnd : &\n"
                 "\t\t\t\t\tEqual : !=\n"
                 "\t\t\t\t\t\tRel : <=\n"
                 "\t\t\t\t\t\t\tAdd : +\n"
                 "\t\t\t\t\t\t\t\tMul : *\n"
                 "\t\t\t\t\t\t\t\t\tIdentifier : a\n"
                 "\t\t\t\t\t\t\t\t\tIdentifier : b\n"
                 "\t\t\t\t\t\t\t\tIdentifier : c\n"
                 "\t\t\t\t\t\t\tIdentifier : d\n"
                 "\t\t\t\t\t\tIdentifier : e\n"
                 "\t\t\t\t\tIdentifier : f\n"
                 "\t\t\t\tIdentifier : g\n"
                 "\t\tProperty : Property\n"},
        TreeCase{"X : MA(C, 5), COLORRED, LINETHICK2;",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tReturnAssign : :\n"
                 "\t\t\tIdentifier : X\n"
                 "\t\t\tFun : MA\n"
                 "\t\t\t\tFun : C\n"
                 "\t\t\t\tDigit : 5\n"
                 "\t\tProperty : Property\n"
                 "\t\t\tPropertyLiteral : COLORRED\n"
                 "\t\t\tPropertyLiteral : LINETHICK2\n"},
        TreeCase{"DRAWTEXT(C > O, L, 'UP');",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tFun : DRAWTEXT\n"
                 "\t\t\tRel : >\n"
                 "\t\t\t\tFun : C\n"
                 "\t\t\t\tFun : O\n"
                 "\t\t\tFun : L\n"
                 "\t\t\tString : UP\n"
                 "\t\tProperty : Property\n"},
        // Any expression is a property; empty ones add nothing.
        TreeCase{"X : 1, , COLORRGB(1,2,3), a + 1,;",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tReturnAssign : :\n"
                 "\t\t\tIdentifier : X\n"
                 "\t\t\tDigit : 1\n"
                 "\t\tProperty : Property\n"
                 "\t\t\tFun : COLORRGB\n"
                 "\t\t\t\tDigit : 1\n"
                 "\t\t\t\tDigit : 2\n"
                 "\t\t\t\tDigit : 3\n"
                 "\t\t\tAdd : +\n"
                 "\t\t\t\tIdentifier : a\n"
                 "\t\t\t\tDigit : 1\n"},
        // Empty arguments add nothing; statements are numbered.
        TreeCase{"MA();\nMA(,);\nMA(C,,5);",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tFun : MA\n"
                 "\t\tProperty : Property\n"
                 "\t[1] Statement : Statement\n"
                 "\t\tFun : MA\n"
                 "\t\tProperty : Property\n"
                 "\t[2] Statement : Statement\n"
                 "\t\tFun : MA\n"
                 "\t\t\tFun : C\n"
                 "\t\t\tDigit : 5\n"
                 "\t\tProperty : Property\n"},
        // A statement that starts with a name but assigns nothing keeps only
        // its properties (the check rejects it).
        TreeCase{"X;X + 1, COLORRED;",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tProperty : Property\n"
                 "\t[1] Statement : Statement\n"
                 "\t\tProperty : Property\n"
                 "\t\t\tPropertyLiteral : COLORRED\n"},
        // Negative numbers are literals; "-" after a function name or a
        // text subtracts.
        TreeCase{"X: MA(C,-5)*-1 - C-1;",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tReturnAssign : :\n"
                 "\t\t\tIdentifier : X\n"
                 "\t\t\tAdd : -\n"
                 "\t\t\t\tAdd : -\n"
                 "\t\t\t\t\tMul : *\n"
                 "\t\t\t\t\t\tFun : MA\n"
                 "\t\t\t\t\t\t\tFun : C\n"
                 "\t\t\t\t\t\t\tDigit : -5\n"
                 "\t\t\t\t\t\tDigit : -1\n"
                 "\t\t\t\t\tFun : C\n"
                 "\t\t\t\tDigit : 1\n"
                 "\t\tProperty : Property\n"},
        TreeCase{"X: 'UP'-1 = NULL;",
                 "\nRoot : Root\n"
                 "\t[0] Statement : Statement\n"
                 "\t\tReturnAssign : :\n"
                 "\t\t\tIdentifier : X\n"
                 "\t\t\tEqual : =\n"
                 "\t\t\t\tAdd : -\n"
                 "\t\t\t\t\tString : UP\n"
                 "\t\t\t\t\tDigit : 1\n"
                 "\t\t\t\tStatic : NULL\n"
                 "\t\tProperty : Property\n"}),
    param_names::ByText<&TreeCase::text>());

// Positions: each node made from a token carries that token's position;
// Root, Statement and Property nodes stand at line 0, column 0.
std::string Positions(std::shared_ptr<AstNode> const& node) {
    std::string out = Format(node->type_) + " " + node->text_ + " " +
                      std::to_string(node->line_info_.line) + "," +
                      std::to_string(node->line_info_.column);
    // The node comes first and its children follow in source order, each in its own brackets. The
    // brackets keep the nesting visible on one line, so a child hung under the wrong parent
    // changes the text even if its position is right.
    for (auto const& child : node->children_) {
        out += " [" + Positions(child) + "]";
    }
    return out;
}

// Covers what the Dump comparisons leave out. The formula spans three lines, so both the line
// count and the restart of the column after a line feed are checked.
TEST(ParserTest, NodesCarryTheirTokensPositions) {
    EXPECT_EQ(Positions(Parse("X : MA(C, 5) > 1,\n  COLORRED;\nY := 'a';")),
              "Root Root 0,0"
              " [Statement Statement 0,0"
              " [ReturnAssign : 1,2 [Identifier X 1,0]"
              " [Rel > 1,13 [Fun MA 1,4 [Fun C 1,7] [Digit 5 1,10]] [Digit 1 1,15]]]"
              " [Property Property 0,0 [PropertyLiteral COLORRED 2,2]]]"
              " [Statement Statement 0,0"
              " [Assignment := 3,2 [Identifier Y 3,0] [String a 3,5]]"
              " [Property Property 0,0]]");
}

// One formula and the error it must raise. The error's line and column are those of the token that
// carries it, which is often not the place where the mistake was made.
struct ErrorCase {
    std::string text;
    // The exact text built by ErrorJson from line, column, code and description. An empty string
    // means that the formula must parse without an error.
    std::string json;
};

// Carries ErrorCase parameters; the instantiation below reuses the prefix Formulas, which does not
// clash because the fixture name differs.
class ParserErrors : public testing::TestWithParam<ErrorCase> {};

// Pins the position and the description along with the code, so a parser that finds the right
// error but has read one token too many or too few still fails.
TEST_P(ParserErrors, ExactErrorJson) {
    EXPECT_EQ(ParseError(GetParam().text), GetParam().json) << "formula: " << GetParam().text;
}


// The token carrying the error shows how far the parser had read. A group consumes whatever stands
// in place of ")": "X : (1 + 2; Y : 3;" reports Y at column 12, not ";" at 10. A call tests that
// token unread, so "X : MA(C 5);" reports the 5 at column 9. At the end of the text the last token
// stands in, as in "X :" with ":" at column 2. Operands are checked after both sides are parsed:
// "X : * (;" lacks a left operand, yet the unclosed group on the right raises 10003 first.
INSTANTIATE_TEST_SUITE_P(
    Formulas, ParserErrors,
    testing::Values(
        ErrorCase{"X : 0 - C;", ""},
        ErrorCase{"X : 1,;", ""},
        ErrorCase{"X : 1, , COLORRED;", ""},
        // Statement not ended by ";".
        ErrorCase{"X : 1", ErrorJson(1, 4, 10007, "1")},
        ErrorCase{"X : 1, COLORRED", ErrorJson(1, 7, 10007, "COLORRED")},
        ErrorCase{"X", ErrorJson(1, 0, 10007, "X")},
        ErrorCase{"X : 1 2;", ErrorJson(1, 6, 10007, "2")},
        ErrorCase{"X : 1 : 2;", ErrorJson(1, 6, 10007, ":")},
        ErrorCase{"MA(C, 5) + 1;", ErrorJson(1, 9, 10007, "+")},
        ErrorCase{"MA : 1;", ErrorJson(1, 3, 10007, ":")},
        // Assignment to something other than one variable name.
        ErrorCase{"X + 1 : 2;", ErrorJson(1, 6, 10007, ":")},
        ErrorCase{"X > 1 := 2;", ErrorJson(1, 6, 10007, ":=")},
        // Only a function name may be followed by "(".
        ErrorCase{"X : Y(1);", ErrorJson(1, 4, 10007, "Y")},
        ErrorCase{"X : 1(2);", ErrorJson(1, 4, 10007, "1")},
        ErrorCase{"X : 'a'(2);", ErrorJson(1, 4, 10007, "a")},
        ErrorCase{"X : NULL(2);", ErrorJson(1, 4, 10007, "NULL")},
        ErrorCase{"X : 1, COLORRED(2);", ErrorJson(1, 7, 10007, "COLORRED")},
        // Statements must start with a variable or a function name.
        ErrorCase{"1 : 2;", ErrorJson(1, 0, 10006, "1")},
        ErrorCase{";", ErrorJson(1, 0, 10006, ";")},
        ErrorCase{"X : 1;;", ErrorJson(1, 6, 10006, ";")},
        ErrorCase{"X : 1;\n  'a';", ErrorJson(2, 2, 10006, "a")},
        ErrorCase{"NULL : 1;", ErrorJson(1, 0, 10006, "NULL")},
        // Missing operands and right sides; no unary operators.
        ErrorCase{"X : -C;", ErrorJson(1, 6, 10006, ";")},
        ErrorCase{"X : !A;", ErrorJson(1, 4, 10006, "!")},
        ErrorCase{"X : ();", ErrorJson(1, 6, 10006, ";")},
        ErrorCase{"X : 1 + ;", ErrorJson(1, 8, 10006, ";")},
        ErrorCase{"X : 1 * * 2;", ErrorJson(1, 8, 10006, "*")},
        ErrorCase{"X :", ErrorJson(1, 2, 10006, ":")},
        ErrorCase{"X : 1 +", ErrorJson(1, 6, 10006, "+")},
        ErrorCase{"X := ;", ErrorJson(1, 5, 10006, ";")},
        // Unclosed parentheses: the token after the one found in place of
        // ")", or that one itself when it was the last.
        ErrorCase{"X : (1 + 2;", ErrorJson(1, 10, 10003, ";")},
        ErrorCase{"X : (1 + 2; Y : 3;", ErrorJson(1, 12, 10003, "Y")},
        ErrorCase{"X : (1", ErrorJson(1, 5, 10003, "1")},
        ErrorCase{"X : MA(C, 5;", ErrorJson(1, 11, 10003, ";")},
        ErrorCase{"X : MA(C 5);", ErrorJson(1, 9, 10003, "5")},
        ErrorCase{"X : MA(C, 5", ErrorJson(1, 10, 10003, "5")},
        ErrorCase{"X : * (;", ErrorJson(1, 7, 10003, ";")},
        // The escaped description of a text literal.
        ErrorCase{"X : 1 'say \"hi\"';", ErrorJson(1, 6, 10007, "say \\\"hi\\\"")}),
    param_names::ByText<&ErrorCase::text>());


// The grammar functions can be called on their own.
TEST(ParserTest, GrammarFunctionsOnTheirOwn) {
    // One reader goes through the first half of this test, and each call continues where the one
    // before stopped, so the order of the steps matters.
    Lexer lexer;
    TokenReader reader = lexer.Tokenize("a + b * c , MA(C,1)");
    // Takes "a + b * c" and leaves the comma unread, since no operator level accepts it.
    std::shared_ptr<AstNode> sum = Express(reader);
    // ASSERT ends the test here on a null result, before the next line would dereference it.
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->type_, AstNode::Add);
    // Confirms that the comma is still there and also consumes it, so that PriExpress starts at
    // MA.
    EXPECT_EQ(reader.Read().state, Token::Comma);
    // A primary that starts with a function name takes the whole call, up to and including its
    // ")".
    std::shared_ptr<AstNode> call = PriExpress(reader);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->type_, AstNode::Fun);
    // The two arguments, C and 1. C is itself a Fun node without children, and the comma leaves no
    // node.
    EXPECT_EQ(call->children_.size(), 2u);
    EXPECT_TRUE(reader.Peek().Empty());
    // At the end of the tokens the result is null and not an error. The callers decide whether a
    // missing operand is allowed, which is how an empty argument or property can pass while "1 +"
    // is rejected.
    EXPECT_FALSE(PriExpress(reader));  // nothing left

    // The braces matter: with "()" in their place the line would declare a function named empty
    // instead of a reader. A reader that never had a token must behave like one that was read to
    // its end.
    TokenReader empty(std::vector<Token>{});
    EXPECT_FALSE(OrExpress(empty));
    EXPECT_FALSE(PriExpress(empty));
}

// Each level function takes its own operators and the tighter ones, and
// stops at a looser one.
TEST(ParserTest, LevelFunctionsStopAtLooserOperators) {
    // The operators get looser from left to right, one for each level. A level function therefore
    // takes everything up to the first operator looser than its own, and its own operator, being
    // the loosest one taken, ends up at the top of the tree.
    const std::string text = "a * b + c > d = e & f | g;";
    struct Level {
        // A plain function pointer, so the grammar functions must keep exactly this signature to
        // be listed below.
        std::shared_ptr<AstNode> (*parse)(TokenReader&);
        AstNode::Type type;
        // Text of the first token the function must leave unread.
        std::string stop;
    };
    // Each stop is the operator of the next row: MulExpress takes "a * b" and stops at "+",
    // AddExpress takes "a * b + c" and stops at ">". OrExpress has no looser operator after it and
    // runs to the ";".
    const Level levels[] = {
        {MulExpress, AstNode::Mul, "+"},   {AddExpress, AstNode::Add, ">"},
        {RelExpress, AstNode::Rel, "="},   {EqualExpress, AstNode::Equal, "&"},
        {AndExpress, AstNode::And, "|"},   {OrExpress, AstNode::Or, ";"},
    };
    for (auto const& level : levels) {
        Lexer lexer;
        // Tokenized anew for each level, because parsing moves the reader on and every function
        // has to start at "a".
        TokenReader reader = lexer.Tokenize(text);
        std::shared_ptr<AstNode> node = level.parse(reader);
        // A null node here ends the whole test, so the levels after it are not tried.
        ASSERT_TRUE(node);
        // Checks the top node, which shows that the function went as far as its own operator and
        // did not return a tighter subtree. The type's name in the message tells which row failed.
        EXPECT_EQ(node->type_, level.type) << Format(level.type);
        // Peek rather than Read: the looser operator has to be still waiting for the caller, or
        // the enclosing level would miss it.
        EXPECT_EQ(reader.Peek().text, level.stop) << Format(level.type);
    }
}

// Looking back must not move the reader, so each check of the previous token is followed by one of
// the next token.
TEST(ParserTest, PeekPrevTokenLeavesThePosition) {
    Lexer lexer;
    TokenReader reader = lexer.Tokenize("X : 1;");
    // Before the first Read there is no previous token, and the answer is an empty token instead
    // of an error.
    EXPECT_TRUE(PeekPrevToken(reader).Empty());  // nothing before the first
    EXPECT_EQ(reader.Peek().text, "X");
    // Two reads consume "X" and ":", which puts the reader between ":" and "1".
    reader.Read();
    reader.Read();
    EXPECT_EQ(PeekPrevToken(reader).text, ":");
    // Would be ":" if looking back had left the reader one token behind.
    EXPECT_EQ(reader.Peek().text, "1");
}

}  // namespace
