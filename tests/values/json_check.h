// A strict JSON validity check for the tests: the whole text must be one JSON
// value (RFC 8259 grammar), with no raw control bytes inside strings.
#ifndef FORMULA_TESTS_VALUES_JSON_CHECK_H
#define FORMULA_TESTS_VALUES_JSON_CHECK_H

#include <cstddef>
#include <string>

namespace json_check {

// A recursive-descent parser that builds nothing and only answers whether the text fits the
// grammar. Value looks at one character and hands over to the method for that kind; objects and
// arrays call Value again for their members. Each of these methods starts with pos_ on its first
// character and, on success, leaves it just past its last; after a failure pos_ means nothing. s_
// is a reference, so the text must outlive the Checker, and since pos_ is not reset, a Checker
// serves for one Valid call.
class Checker {
public:
    explicit Checker(std::string const& text) : s_(text) {}

    bool Valid() {
        SkipBlank();
        if (!Value(0)) return false;
        SkipBlank();
        // Anything left over makes the text invalid: {"a":1}} parses as a full object and fails
        // here on the second brace.
        return pos_ == s_.size();
    }

private:
    bool Value(int depth) {
        // The outermost value has depth 0, so 201 nested levels pass and the next is refused. The
        // grammar sets no such limit; it keeps the recursion bounded.
        if (depth > 200 || pos_ >= s_.size()) return false;
        char ch = s_[pos_];
        if (ch == '{') return Object(depth);
        if (ch == '[') return Array(depth);
        if (ch == '"') return String();
        if (ch == 't') return Literal("true");
        if (ch == 'f') return Literal("false");
        if (ch == 'n') return Literal("null");
        return Number();
    }

    bool Object(int depth) {
        ++pos_;
        SkipBlank();
        // The empty object is accepted only here, before the loop. After a comma the loop insists
        // on a key, so {"a":1,} fails.
        if (Peek() == '}') return ++pos_, true;
        for (;;) {
            SkipBlank();
            // String steps over its first character without looking at it, so the quote has to be
            // checked before the call.
            if (Peek() != '"' || !String()) return false;
            SkipBlank();
            if (Peek() != ':') return false;
            ++pos_;
            SkipBlank();
            if (!Value(depth + 1)) return false;
            SkipBlank();
            if (Peek() == ',') { ++pos_; continue; }
            if (Peek() == '}') return ++pos_, true;
            return false;
        }
    }

    bool Array(int depth) {
        ++pos_;
        SkipBlank();
        if (Peek() == ']') return ++pos_, true;
        for (;;) {
            SkipBlank();
            if (!Value(depth + 1)) return false;
            SkipBlank();
            if (Peek() == ',') { ++pos_; continue; }
            if (Peek() == ']') return ++pos_, true;
            return false;
        }
    }

    bool String() {
        ++pos_;
        while (pos_ < s_.size()) {
            // Where char is signed, bytes from 0x80 up would be negative and fail the control-byte
            // test below; as unsigned char, UTF-8 text passes.
            unsigned char ch = static_cast<unsigned char>(s_[pos_++]);
            if (ch == '"') return true;
            if (ch < 0x20) return false;
            if (ch != '\\') continue;
            if (pos_ >= s_.size()) return false;
            char esc = s_[pos_++];
            if (esc == 'u') {
                for (int i = 0; i < 4; ++i) {
                    if (pos_ >= s_.size() || !IsHex(s_[pos_++])) return false;
                }
            } else if (std::string("\"\\/bfnrt").find(esc) == std::string::npos) {
                return false;
            }
        }
        return false;
    }

    bool Number() {
        if (Peek() == '-') ++pos_;
        // A leading 0 stands alone. For 01 this method succeeds after the 0, and the caller
        // refuses the 1, which is neither a comma nor a closing bracket.
        if (Peek() == '0') {
            ++pos_;
        } else if (IsDigit(Peek()) ) {
            while (IsDigit(Peek())) ++pos_;
        } else {
            return false;
        }
        if (Peek() == '.') {
            ++pos_;
            if (!IsDigit(Peek())) return false;
            while (IsDigit(Peek())) ++pos_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!IsDigit(Peek())) return false;
            while (IsDigit(Peek())) ++pos_;
        }
        return true;
    }

    bool Literal(char const* word) {
        std::string w(word);
        if (s_.compare(pos_, w.size(), w) != 0) return false;
        pos_ += w.size();
        return true;
    }

    void SkipBlank() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) {
            ++pos_;
        }
    }

    // The '\0' given at the end matches nothing the callers look for, so they need no end test of
    // their own.
    char Peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
    static bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
    static bool IsHex(char ch) {
        return IsDigit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
    }

    std::string const& s_;
    std::size_t pos_ = 0;
};

inline bool IsValidJson(std::string const& text) { return Checker(text).Valid(); }

}  // namespace json_check

#endif
