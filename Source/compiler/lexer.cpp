// The lexer: one pass over the bytes of the formula text.
#include "compiler/lexer.h"

#include <utility>

#include "compiler/exception.h"
#include "util/error_type.h"

bool is_alpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Counting "." as a digit lets "1.5" and ".5" scan as one number; "1.2.3" also stays one Digit
// token, since dots are not counted.
bool is_digit(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The cast matters where char is signed: byte 0xE4 would be -28 there and fail the comparison.
bool is_chinese(char c) { return static_cast<unsigned char>(c) >= 0x80; }

bool is_blank(char c) { return c == '\t' || c == '\n' || c == ' '; }

bool is_variable_start(char c) { return is_alpha(c) || c == '_' || is_chinese(c); }

// Digits and dots may follow the first character but not open a name, so "MA5.X" is one name while
// "5MA" splits into a number and a name.
bool is_variable(char c) { return is_variable_start(c) || is_digit(c); }

std::string to_string(char c) { return std::string(1, c); }

namespace {

// Tokens after which "-" subtracts rather than starting a negative number.
bool EndsOperand(Token::State state) {
    switch (state) {
        case Token::Identifier:
        case Token::Digit:
        case Token::RightParen:
        case Token::Static:
        case Token::Property:
        case Token::Function:
        case Token::StringLiteral:
            return true;
        default:
            return false;
    }
}

}  // namespace

Lexer::Lexer()
    : start_(0), current_(0), line_(0), line_start_(0), source_(), tokens_(),
      table_(Table::Instance()) {}

TokenReader Lexer::Tokenize(std::string text) {
    source_ = std::move(text);
    tokens_.clear();
    while (!IsEnd()) {
        // Must be set before anything is consumed: the token's text and column are both computed
        // from it. ScanToken takes at least one byte, so the loop ends.
        start_ = current_;
        ScanToken();
    }
    return TokenReader(tokens_);
}

void Lexer::ScanToken() {
    const char c = Advance();
    switch (c) {
        case '\t':
        case '\r':
        case ' ':
            break;
        case '\n':
            ++line_;
            // Advance has already passed the line feed, so current_ is the first byte of the new
            // line and gets column 0.
            line_start_ = current_;
            break;
        case '!':
            AddToken(Match('=') ? Token::NoEqual : Token::ExclamatoryMark);
            break;
        case '&':
            AddToken(Match('&') ? Token::DoubleAnd : Token::SingleAnd);
            break;
        case '\'':
            AddStringToken();
            break;
        case '(': AddToken(Token::LeftParen); break;
        case ')': AddToken(Token::RightParen); break;
        case '*': AddToken(Token::Multi); break;
        case '+': AddToken(Token::Add); break;
        case ',': AddToken(Token::Comma); break;
        case ';': AddToken(Token::Semicolon); break;
        case '=': AddToken(Token::SingleEqual); break;
        case '-':
            // A minus joins the number only when a digit or dot follows and no operand precedes:
            // "3-2" gives Digit, Reduce, Digit, but "3*-2" gives Digit, Multi and Digit "-2". In
            // "-A" it stays a Reduce.
            if (is_digit(Peek()) && !IsEnd() &&
                (tokens_.empty() || !EndsOperand(tokens_.back().state))) {
                AddNumberToken();
            } else {
                AddToken(Token::Reduce);
            }
            break;
        case '/':
            if (Match('/')) {
                // Comment up to the line feed (left for the next scan) or the
                // end; a zero byte also ends it, consumed.
                while (!IsEnd() && Peek() != '\n') {
                    if (Advance() == '\0') {
                        break;
                    }
                }
            } else {
                AddToken(Token::Divide);
            }
            break;
        case ':':
            AddToken(Match('=') ? Token::Assignment : Token::Colon);
            break;
        case '<':
            if (Match('=')) {
                AddToken(Token::LE);
            } else if (Match('>')) {
                AddToken(Token::NoEqual);
            } else {
                AddToken(Token::LT);
            }
            break;
        case '>':
            AddToken(Match('=') ? Token::GE : Token::GT);
            break;
        case '|':
            AddToken(Match('|') ? Token::DoubleOr : Token::SingleOr);
            break;
        case 'A':
            // Upper-case keyword, cut from the front of any name ("ANDX").
            if (Peek() == 'N' && PeekNext() == 'D') {
                // The A is already consumed, so two more bytes finish the keyword. A name such as
                // "BAND" is not cut, because its scan starts at B and runs to the name's end.
                current_ += 2;
                AddToken(Token::DoubleAnd, "AND");
            } else {
                AddIdentifierToken();
            }
            break;
        case 'O':
            if (Peek() == 'R') {
                current_ += 1;
                AddToken(Token::DoubleOr, "OR");
            } else {
                AddIdentifierToken();
            }
            break;
        default:
            if (is_digit(c)) {
                AddNumberToken();
            } else if (is_variable_start(c)) {
                AddIdentifierToken();
            } else {
                ThrowIllegal(to_string(c));
            }
            break;
    }
}

char Lexer::Advance() {
    // Callers check IsEnd first; past the end there is nothing to read.
    if (IsEnd()) {
        return '\0';
    }
    return source_[current_++];
}

// The zero byte given at the end belongs to none of the character classes, so a loop testing Peek
// for a digit stops there without its own IsEnd test.
char Lexer::Peek() const { return IsEnd() ? '\0' : source_[current_]; }

char Lexer::PeekNext() const {
    return current_ + 1 < source_.size() ? source_[current_ + 1] : '\0';
}

bool Lexer::IsEnd() const { return current_ >= source_.size(); }

// Consumes the next byte only when it equals c, which tells two-byte operators from their one-byte
// beginnings; a mismatch leaves the position unchanged.
bool Lexer::Match(char c) {
    if (IsEnd() || source_[current_] != c) {
        return false;
    }
    ++current_;
    return true;
}

void Lexer::AddToken(Token::State state) {
    AddToken(state, source_.substr(start_, current_ - start_));
}

void Lexer::AddToken(Token::State state, std::string text) {
    LineInfo info;
    info.line = line_ + 1;
    info.column = start_ - line_start_;
    tokens_.emplace_back(state, std::move(text), info);
}

void Lexer::AddStringToken() {
    while (!IsEnd() && Peek() != '\'') {
        // A line feed inside a literal counts the line but leaves the line
        // start where it was.
        if (Advance() == '\n') {
            ++line_;
        }
    }
    if (IsEnd()) {
        const std::string desc =
            tokens_.empty() || tokens_.back().text.empty() ? "unknown" : tokens_.back().text;
        ThrowIllegal(desc);
    }
    Advance();  // the closing quote
    // The stored text excludes both quotes: for 'ab' at start_ 0, current_ is now 4, so two bytes
    // from index 1 are kept.
    AddToken(Token::StringLiteral, source_.substr(start_ + 1, current_ - start_ - 2));
}

void Lexer::AddNumberToken() {
    while (is_digit(Peek())) {
        Advance();
    }
    AddToken(Token::Digit);
}

void Lexer::AddIdentifierToken() {
    while (!IsEnd() && is_variable(Peek())) {
        Advance();
    }
    std::string name = source_.substr(start_, current_ - start_);
    Token::State state = Token::Identifier;
    // The table is asked about the whole name, and the first match wins: function, then static,
    // then property. A name in none of them stays an Identifier.
    if (table_->IsFunction(name)) {
        state = Token::Function;
    } else if (table_->IsStatic(name)) {
        state = Token::Static;
    } else if (table_->IsProperty(name)) {
        state = Token::Property;
    }
    AddToken(state, std::move(name));
}

void Lexer::ThrowIllegal(std::string const& desc) const {
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    if (!tokens_.empty()) {
        Token const& last = tokens_.back();
        line = last.line_info.line;
        // One past the last token's text: if that token is "AB" at column 0, the error is at
        // column 2, even when blanks separate it from the offending byte.
        column = last.line_info.column + last.text.size();
    }
    Exception::ThrowException(line, column, desc, ERR_ILLEGAL_CHARACTER);
}
