// A cursor over the lexer's token list that the parser moves forwards and,
// one token at a time, back. It never reads outside its list.
#ifndef FORMULA_COMPILER_TOKEN_READER_H
#define FORMULA_COMPILER_TOKEN_READER_H

#include <vector>

#include "compiler/token.h"

class TokenReader {
public:
    explicit TokenReader(std::vector<Token> const& tokens);

    // The current token; past the end, the default (Initial) token.
    Token Peek() const;
    // As Peek, then one token on unless already past the end.
    Token Read();
    // One token back, to one before the first at most.
    void Unread();
    bool Empty() const;
    // True at the last token or beyond; false for an empty list.
    bool End() const;
    // Debug listing of the tokens on standard output.
    void Dump() const;

private:
    std::vector<Token> tokens_;
    int index_;
};

#endif
