// Small drivers for the front-end tests: run the lexer, the parser and the
// check on a text and give back what a test compares.
#ifndef FORMULA_TESTS_FRONT_HELPERS_H
#define FORMULA_TESTS_FRONT_HELPERS_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "compiler/ast_node.h"
#include "compiler/exception.h"
#include "compiler/lexer.h"
#include "compiler/parse_walker.h"
#include "compiler/parser.h"
#include "compiler/token_reader.h"

namespace front_test {

// The token list of `text` as "Kind 'text' line,column" items joined by
// " | ", or the error JSON text.
inline std::string Tokens(std::string const& text) {
    try {
        Lexer lexer;
        TokenReader reader = lexer.Tokenize(text);
        std::string out;
        while (!reader.Peek().Empty()) {
            const Token token = reader.Read();
            if (!out.empty()) out += " | ";
            out += token.ToString() + " '" + token.text + "' " +
                   std::to_string(token.line_info.line) + "," +
                   std::to_string(token.line_info.column);
        }
        return out;
    } catch (Exception const& e) {
        return e.ToString();
    }
}

inline std::shared_ptr<AstNode> Parse(std::string const& text) {
    Lexer lexer;
    TokenReader reader = lexer.Tokenize(text);
    Parser parser;
    return parser.Analyze(reader);
}

// "" when lexer and parser accept the text, else the error JSON text.
inline std::string ParseError(std::string const& text) {
    try {
        Parse(text);
        return "";
    } catch (Exception const& e) {
        return e.ToString();
    }
}

// The whole front end as the compiler runs it: "" or the error JSON text.
inline std::string CheckError(std::string const& text) {
    try {
        std::shared_ptr<AstNode> root = Parse(text);
        ParseWalker walker;
        walker.Walker(root);
        return "";
    } catch (Exception const& e) {
        return e.ToString();
    }
}

inline std::string DumpText(std::shared_ptr<AstNode> const& node) {
    testing::internal::CaptureStdout();
    node->Dump();
    return testing::internal::GetCapturedStdout();
}

// What Dump prints for the tree of `text`, or the error JSON text.
inline std::string Tree(std::string const& text) {
    try {
        return DumpText(Parse(text));
    } catch (Exception const& e) {
        return e.ToString();
    }
}

}  // namespace front_test

#endif
