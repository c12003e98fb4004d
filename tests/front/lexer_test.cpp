// Lexer and token reader: token kinds, texts and positions for a set of
// formulas, and the two forms of the illegal-character error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/lexer.h"
#include "compiler/token.h"
#include "compiler/token_reader.h"
#include "front_helpers.h"
#include "support/error_json.h"
#include "support/param_names.h"

namespace {

using error_json::ErrorJson;
using front_test::Tokens;

struct TokenCase {
    std::string text;
    std::string tokens;
};

class LexerTokens : public testing::TestWithParam<TokenCase> {};

TEST_P(LexerTokens, KindsTextsAndPositions) {
    EXPECT_EQ(Tokens(GetParam().text), GetParam().tokens) << "formula: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, LexerTokens,
    testing::Values(
        TokenCase{"", ""},
        TokenCase{" \t\r\n  \n", ""},
        TokenCase{"// only a comment", ""},
        TokenCase{"  // one\n// two\n", ""},
        TokenCase{"X:=1;",
                  "Identifier 'X' 1,0 | Assignment ':=' 1,1 | Digit '1' 1,3 | Semicolon ';' 1,4"},
        TokenCase{"A:=2;\nB:A*-3;",
                  "Identifier 'A' 1,0 | Assignment ':=' 1,1 | Digit '2' 1,3 | Semicolon ';' 1,4 | "
                  "Identifier 'B' 2,0 | Colon ':' 2,1 | Identifier 'A' 2,2 | Multi '*' 2,3 | "
                  "Digit '-3' 2,4 | Semicolon ';' 2,6"},
        // Carriage returns are skipped; the line feed after one starts the line.
        TokenCase{"A:=2;\r\nB:1;",
                  "Identifier 'A' 1,0 | Assignment ':=' 1,1 | Digit '2' 1,3 | Semicolon ';' 1,4 | "
                  "Identifier 'B' 2,0 | Colon ':' 2,1 | Digit '1' 2,2 | Semicolon ';' 2,3"},
        TokenCase{"\tX : 1 ;",
                  "Identifier 'X' 1,1 | Colon ':' 1,3 | Digit '1' 1,5 | Semicolon ';' 1,7"},
        // Minus: subtraction after an operand, part of a number elsewhere.
        TokenCase{"X:1-2;",
                  "Identifier 'X' 1,0 | Colon ':' 1,1 | Digit '1' 1,2 | Reduce '-' 1,3 | "
                  "Digit '2' 1,4 | Semicolon ';' 1,5"},
        TokenCase{"X:(1)-2;",
                  "Identifier 'X' 1,0 | Colon ':' 1,1 | LeftParen '(' 1,2 | Digit '1' 1,3 | "
                  "RightParen ')' 1,4 | Reduce '-' 1,5 | Digit '2' 1,6 | Semicolon ';' 1,7"},
        TokenCase{"X:MA(C,-5);",
                  "Identifier 'X' 1,0 | Colon ':' 1,1 | Function 'MA' 1,2 | LeftParen '(' 1,4 | "
                  "Function 'C' 1,5 | Comma ',' 1,6 | Digit '-5' 1,7 | RightParen ')' 1,9 | "
                  "Semicolon ';' 1,10"},
        TokenCase{"X:C-1;",
                  "Identifier 'X' 1,0 | Colon ':' 1,1 | Function 'C' 1,2 | Reduce '-' 1,3 | "
                  "Digit '1' 1,4 | Semicolon ';' 1,5"},
        TokenCase{"'a'-1", "StringLiteral 'a' 1,0 | Reduce '-' 1,3 | Digit '1' 1,4"},
        TokenCase{"NULL-1 COLORRED-.5 Y-1",
                  "Static 'NULL' 1,0 | Reduce '-' 1,4 | Digit '1' 1,5 | "
                  "Property 'COLORRED' 1,7 | Reduce '-' 1,15 | Digit '.5' 1,16 | "
                  "Identifier 'Y' 1,19 | Reduce '-' 1,20 | Digit '1' 1,21"},
        TokenCase{"-5", "Digit '-5' 1,0"},
        TokenCase{"*-.5+-x -", "Multi '*' 1,0 | Digit '-.5' 1,1 | Add '+' 1,4 | Reduce '-' 1,5 | "
                              "Identifier 'x' 1,6 | Reduce '-' 1,8"},
        TokenCase{"1 - 2", "Digit '1' 1,0 | Reduce '-' 1,2 | Digit '2' 1,4"},
        // Operators, one and two bytes; "==" is two tokens.
        TokenCase{"> >= < <= <> != ! & && | || = == + * / : :=",
                  "GT '>' 1,0 | GE '>=' 1,2 | LT '<' 1,5 | LE '<=' 1,7 | NoEqual '<>' 1,10 | "
                  "NoEqual '!=' 1,13 | ExclamatoryMark '!' 1,16 | SingleAnd '&' 1,18 | "
                  "DoubleAnd '&&' 1,20 | SingleOr '|' 1,23 | DoubleOr '||' 1,25 | "
                  "SingleEqual '=' 1,28 | SingleEqual '=' 1,30 | SingleEqual '=' 1,31 | "
                  "Add '+' 1,33 | Multi '*' 1,35 | Divide '/' 1,37 | Colon ':' 1,39 | "
                  "Assignment ':=' 1,41"},
        // A two-byte operator's first byte at the very end stays one byte.
        TokenCase{"<", "LT '<' 1,0"},
        TokenCase{":", "Colon ':' 1,0"},
        TokenCase{"!", "ExclamatoryMark '!' 1,0"},
        TokenCase{"/", "Divide '/' 1,0"},
        TokenCase{"-", "Reduce '-' 1,0"},
        // AND and OR are cut from the front of any name, upper case only.
        TokenCase{"ORDER", "DoubleOr 'OR' 1,0 | Identifier 'DER' 1,2"},
        TokenCase{"ANDX", "DoubleAnd 'AND' 1,0 | Identifier 'X' 1,3"},
        TokenCase{"A AND B OR C", "Identifier 'A' 1,0 | DoubleAnd 'AND' 1,2 | Identifier 'B' 1,6 | "
                                  "DoubleOr 'OR' 1,8 | Function 'C' 1,11"},
        TokenCase{"and or BAND AN", "Identifier 'and' 1,0 | Identifier 'or' 1,4 | "
                                    "Identifier 'BAND' 1,7 | Identifier 'AN' 1,12"},
        TokenCase{"A", "Identifier 'A' 1,0"},
        TokenCase{"O", "Function 'O' 1,0"},
        TokenCase{"OX", "Identifier 'OX' 1,0"},
        TokenCase{"OPEN", "Function 'OPEN' 1,0"},
        // Names: classified by the table, exact case; bytes >= 0x80 are letters.
        TokenCase{"ma MA A.B X1 _x DRAWNULL LINETHICK2 COLORRGB",
                  "Identifier 'ma' 1,0 | Function 'MA' 1,3 | Identifier 'A.B' 1,6 | "
                  "Identifier 'X1' 1,10 | Identifier '_x' 1,13 | Static 'DRAWNULL' 1,16 | "
                  "Property 'LINETHICK2' 1,25 | Function 'COLORRGB' 1,36"},
        TokenCase{"\xE6\x94\xB6:C;", "Identifier '\xE6\x94\xB6' 1,0 | Colon ':' 1,3 | "
                                     "Function 'C' 1,4 | Semicolon ';' 1,5"},
        // Numbers: digits and points, no exponent.
        TokenCase{"1.2.3 ... 1e5",
                  "Digit '1.2.3' 1,0 | Digit '...' 1,6 | Digit '1' 1,10 | Identifier 'e5' 1,11"},
        // Comments end at the line feed, at the end, or after a zero byte.
        TokenCase{"X:=1; // note\nY:=2;",
                  "Identifier 'X' 1,0 | Assignment ':=' 1,1 | Digit '1' 1,3 | Semicolon ';' 1,4 | "
                  "Identifier 'Y' 2,0 | Assignment ':=' 2,1 | Digit '2' 2,3 | Semicolon ';' 2,4"},
        TokenCase{std::string("//a\0X;", 6), "Identifier 'X' 1,4 | Semicolon ';' 1,5"},
        // Text literals: no escapes; a line feed inside counts the line but
        // keeps the line start, so later columns count from the older start.
        TokenCase{"'' 'it''s'", "StringLiteral '' 1,0 | StringLiteral 'it' 1,3 | "
                                "StringLiteral 's' 1,7"},
        TokenCase{"X:'ab\ncd';Y:1;\nZ",
                  "Identifier 'X' 1,0 | Colon ':' 1,1 | StringLiteral 'ab\ncd' 2,2 | "
                  "Semicolon ';' 2,9 | Identifier 'Y' 2,10 | Colon ':' 2,11 | Digit '1' 2,12 | "
                  "Semicolon ';' 2,13 | Identifier 'Z' 3,0"}),
    param_names::ByText<&TokenCase::text>());

struct ErrorCase {
    std::string text;
    std::string json;
};

class LexerErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(LexerErrors, ExactErrorJson) {
    EXPECT_EQ(Tokens(GetParam().text), GetParam().json) << "formula: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, LexerErrors,
    testing::Values(
        ErrorCase{"X:1;$", ErrorJson(1, 4, 10005, "$")},
        ErrorCase{"$", ErrorJson(0, 0, 10005, "$")},
        ErrorCase{"'abc", ErrorJson(0, 0, 10005, "unknown")},
        ErrorCase{"X:'abc", ErrorJson(1, 2, 10005, ":")},
        // The last token before the open literal has an empty text.
        ErrorCase{"X:'';\nY:'", ErrorJson(2, 2, 10005, ":")},
        ErrorCase{"X:'' '", ErrorJson(1, 2, 10005, "unknown")},
        // The column is the last token's column plus its length, on its line.
        ErrorCase{"MA5:=MA(C,5);\n  X:MA5 # 2;", ErrorJson(2, 7, 10005, "#")},
        // The description is escaped: the JSON text stays valid.
        ErrorCase{"X:\"", ErrorJson(1, 2, 10005, "\\\"")},
        ErrorCase{"X:\\", ErrorJson(1, 2, 10005, "\\\\")},
        ErrorCase{"X:\x01", ErrorJson(1, 2, 10005, "\\u0001")},
        ErrorCase{"X:\x0c", ErrorJson(1, 2, 10005, "\\f")},
        ErrorCase{std::string("X:\0", 3), ErrorJson(1, 2, 10005, "\\u0000")}),
    param_names::ByText<&ErrorCase::text>());

// Every byte that starts no token raises 10005 with that byte as description;
// every other byte does not (the quote opens a literal, tested above).
TEST(LexerTest, IllegalBytesAreExactlyTheListedOnes) {
    const std::string illegal_printable = "\"#$%?@[\\]^`{}~";
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        if (c == '\'') {
            continue;
        }
        const bool illegal = (b <= 0x08) || b == 0x0B || b == 0x0C || (b >= 0x0E && b <= 0x1F) ||
                             b == 0x7F || illegal_printable.find(c) != std::string::npos;
        std::string text = "X ";
        text += c;
        try {
            Lexer lexer;
            lexer.Tokenize(text);
            EXPECT_FALSE(illegal) << "byte " << b << " was accepted";
        } catch (Exception const& e) {
            EXPECT_TRUE(illegal) << "byte " << b << " was rejected";
            EXPECT_EQ(e.type_.code, 10005);
            EXPECT_EQ(e.desc_, std::string(1, c));
            EXPECT_EQ(e.line_, 1u);
            EXPECT_EQ(e.column_, 1u);
        }
    }
}

TEST(LexerTest, CharacterClasses) {
    EXPECT_TRUE(is_digit('.'));
    EXPECT_TRUE(is_digit('9'));
    EXPECT_FALSE(is_digit('a'));
    EXPECT_TRUE(is_chinese(static_cast<char>(0x80)));
    EXPECT_FALSE(is_chinese('\x7f'));
    EXPECT_TRUE(is_blank('\n'));
    EXPECT_FALSE(is_blank('\r'));
    EXPECT_TRUE(is_variable_start('_'));
    EXPECT_FALSE(is_variable_start('1'));
    EXPECT_TRUE(is_variable('.'));
    EXPECT_EQ(to_string('x'), "x");
}

TEST(TokenTest, PrintedNamesAndDescriptions) {
    EXPECT_EQ(Token().ToString(), "Initial");
    EXPECT_TRUE(Token().Empty());
    EXPECT_EQ(Token(Token::Property, "COLORRED", LineInfo()).ToString(), "Property");
    EXPECT_EQ(Token(static_cast<Token::State>(28), "", LineInfo()).ToString(), "Disable...");
    EXPECT_EQ(Token(static_cast<Token::State>(-1), "", LineInfo()).ToString(), "Disable...");
    LineInfo info;
    info.line = 2;
    info.column = 5;
    EXPECT_EQ(info.Desc(), "[ 2, 5 ]");
    EXPECT_EQ(Token(Token::Identifier, "X", info).Description(), " in [ 2, 5 ] is \"X\"");
}

TEST(TokenReaderTest, EmptyListGivesDefaultTokens) {
    TokenReader reader(std::vector<Token>{});
    EXPECT_TRUE(reader.Empty());
    EXPECT_FALSE(reader.End());
    EXPECT_TRUE(reader.Peek().Empty());
    EXPECT_TRUE(reader.Read().Empty());
    reader.Unread();
    reader.Unread();
    EXPECT_TRUE(reader.Peek().Empty());
    EXPECT_EQ(reader.Peek().line_info.line, 0u);

    // A text of blanks, line feeds and comments makes such a reader too.
    Lexer lexer;
    TokenReader blank = lexer.Tokenize(" \r\n\t// note\n//");
    EXPECT_TRUE(blank.Empty());
    EXPECT_TRUE(blank.Peek().Empty());
    EXPECT_EQ(blank.Peek().text, "");
}

TEST(TokenReaderTest, MovesWithinItsList) {
    Lexer lexer;
    TokenReader reader = lexer.Tokenize("X:1;");
    EXPECT_FALSE(reader.Empty());
    EXPECT_EQ(reader.Peek().text, "X");
    EXPECT_EQ(reader.Read().text, "X");
    EXPECT_EQ(reader.Read().text, ":");
    EXPECT_FALSE(reader.End());
    EXPECT_EQ(reader.Read().text, "1");
    EXPECT_TRUE(reader.End());  // at the last token
    EXPECT_EQ(reader.Read().text, ";");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(reader.Read().Empty());  // past the end it stays
    }
    reader.Unread();
    EXPECT_EQ(reader.Peek().text, ";");
    for (int i = 0; i < 10; ++i) {
        reader.Unread();  // never leaves the list however often it is called
    }
    EXPECT_TRUE(reader.Peek().Empty());
    EXPECT_EQ(reader.Read().state, Token::Initial);
    EXPECT_EQ(reader.Read().text, "X");
}

TEST(TokenReaderTest, DumpListsEveryToken) {
    Lexer lexer;
    TokenReader reader = lexer.Tokenize("X:'a b';");
    testing::internal::CaptureStdout();
    reader.Dump();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[0] Identifier : X [ 1, 0 ] \n"
              "[1] Colon : : [ 1, 1 ] \n"
              "[2] StringLiteral : a b [ 1, 2 ] \n"
              "[3] Semicolon : ; [ 1, 7 ] \n"
              "\n");
}

}  // namespace
