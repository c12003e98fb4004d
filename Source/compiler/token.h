// Tokens as the lexer makes them and the parser reads them, with their
// source position.
#ifndef FORMULA_COMPILER_TOKEN_H
#define FORMULA_COMPILER_TOKEN_H

#include <cstdint>
#include <string>
#include <utility>

struct LineInfo {
    std::uint64_t line = 0;    // counted from 1; 0 for "no position"
    std::uint64_t column = 0;  // bytes from 0 within the line

    // "[ 2, 5 ]"
    std::string Desc() const;
};

struct Token {
    enum State : std::int32_t {
        Initial = 0,  // no token (past the end of the list)
        Identifier,
        Digit,
        StringLiteral,
        GT,
        GE,
        LT,
        LE,
        Colon,
        Comma,
        Semicolon,
        LeftParen,
        RightParen,
        SingleAnd,
        SingleOr,
        DoubleAnd,
        DoubleOr,
        SingleEqual,
        ExclamatoryMark,
        NoEqual,
        Add,
        Reduce,
        Multi,
        Divide,
        Assignment,
        Function,
        Static,
        Property,
    };

    State state = Initial;
    std::string text;  // for a text literal, the bytes between the quotes
    LineInfo line_info;

    Token() = default;
    Token(State token_state, std::string token_text, LineInfo info)
        : state(token_state), text(std::move(token_text)), line_info(info) {}

    // The state's printed name ("Identifier", "Digit", ...).
    std::string ToString() const;
    bool Empty() const { return state == Initial; }
    // " in [ 1, 0 ] is \"X\"" - a debugging aid.
    std::string Description() const;
};

#endif
