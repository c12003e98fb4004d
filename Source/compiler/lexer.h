// Turns formula text into tokens in one pass over its bytes. Names are
// classified here against the name table; any byte >= 0x80 counts as a
// letter of a name.
#ifndef FORMULA_COMPILER_LEXER_H
#define FORMULA_COMPILER_LEXER_H

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/common.h"
#include "compiler/token.h"
#include "compiler/token_reader.h"

bool is_alpha(char c);
bool is_digit(char c);  // digits and "."
bool is_chinese(char c);  // any byte >= 0x80
bool is_blank(char c);  // tab, line feed, blank
bool is_variable_start(char c);
bool is_variable(char c);
std::string to_string(char c);

class Lexer {
public:
    Lexer();

    // One Lexer serves one text: the counters are not reset.
    TokenReader Tokenize(std::string text);

    // Scans one token, or skips one blank, line feed or comment.
    void ScanToken();
    char Advance();
    char Peek() const;
    char PeekNext() const;
    bool IsEnd() const;
    bool Match(char c);
    void AddToken(Token::State state);
    void AddToken(Token::State state, std::string text);
    void AddStringToken();
    void AddNumberToken();
    void AddIdentifierToken();

private:
    // 10005 at the end of the last token (line 0, column 0 before any).
    [[noreturn]] void ThrowIllegal(std::string const& desc) const;

    std::uint64_t start_;
    std::uint64_t current_;
    std::uint64_t line_;
    std::uint64_t line_start_;
    std::string source_;
    std::vector<Token> tokens_;
    Table* table_;
};

#endif
