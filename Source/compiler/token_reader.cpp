// The parser's cursor over the token list.
#include "compiler/token_reader.h"

#include <iostream>
#include <limits>

TokenReader::TokenReader(std::vector<Token> const& tokens) : tokens_(tokens), index_(0) {}

Token TokenReader::Peek() const {
    if (index_ < 0 || static_cast<std::size_t>(index_) >= tokens_.size()) {
        return Token();
    }
    return tokens_[static_cast<std::size_t>(index_)];
}

Token TokenReader::Read() {
    Token token = Peek();
    if (index_ < 0 ||
        (static_cast<std::size_t>(index_) < tokens_.size() &&
         index_ < std::numeric_limits<int>::max())) {
        ++index_;
    }
    return token;
}

void TokenReader::Unread() {
    // One step before the first token at most (Peek gives the default token
    // there and Read comes back to the first), so a stray call cannot run
    // the index away.
    if (index_ > -1) {
        --index_;
    }
}

bool TokenReader::Empty() const { return tokens_.empty(); }

bool TokenReader::End() const {
    if (tokens_.empty()) {
        return false;
    }
    return static_cast<long long>(index_) + 1 >= static_cast<long long>(tokens_.size());
}

void TokenReader::Dump() const {
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        Token const& token = tokens_[i];
        std::cout << "[" << i << "] " << token.ToString() << " : " << token.text << " "
                  << token.line_info.Desc() << " " << std::endl;
    }
    std::cout << std::endl;
}
