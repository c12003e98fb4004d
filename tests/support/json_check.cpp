// Recursive-descent JSON reader; nesting is bounded so no input can exhaust
// the stack.
#include "json_check.h"

#include <cstdint>

namespace json_check {
namespace {

// Reads a text in one left-to-right pass over a shared offset, pos_, and fills a Value tree on the
// way. Document drives the pass: ParseValue picks a branch by the first byte, and the object and
// array branches call it again one level deeper. A parser returns false as soon as something does
// not fit, its callers pass that straight up, and error_ keeps the reason. Parse and IsValid wrap
// a Reader that lives for one call.
constexpr int kMaxDepth = 512;

class Reader {
public:
    explicit Reader(std::string const& text) : text_(text) {}

    bool Document(Value* out) {
        Value scratch;
        // A null out still takes the same path, building a tree that is dropped on return. A given
        // Value should be fresh, since strings, items and members are appended to what it holds;
        // after a failure it is left partly filled.
        Value& value = out ? *out : scratch;
        SkipBlanks();
        if (!ParseValue(value, 0)) {
            return false;
        }
        SkipBlanks();
        // ParseValue stops right behind the value, so leftovers show up only here: "{} {}" fails
        // at offset 3, and "01" at offset 1, because a number ends after a leading 0.
        if (pos_ != text_.size()) {
            return Fail("text after the value");
        }
        return true;
    }

    std::string const& error() const { return error_; }

private:
    bool Fail(char const* what) {
        // The first failure wins. It comes from the innermost parser, while pos_ still stands at
        // the trouble, and a vaguer message from a caller cannot replace it.
        if (error_.empty()) {
            error_ = std::string(what) + " at offset " + std::to_string(pos_);
        }
        return false;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // Gives 0 at the end, which matches no token, so callers can test the next byte without a
    // bounds check. A real zero byte looks the same, hence ParseString asks AtEnd first. The
    // unsigned type keeps bytes from 0x80 up from comparing as negative.
    unsigned char Peek() const { return AtEnd() ? 0 : static_cast<unsigned char>(text_[pos_]); }

    void SkipBlanks() {
        while (!AtEnd()) {
            char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
                break;
            }
            ++pos_;
        }
    }

    bool Literal(char const* word) {
        std::size_t start = pos_;
        for (char const* p = word; *p; ++p) {
            if (AtEnd() || text_[pos_] != *p) {
                // Goes back to the word's first byte so that the message points there: "nan" is
                // reported at offset 0, not 1.
                pos_ = start;
                return Fail("bad literal");
            }
            ++pos_;
        }
        return true;
    }

    bool ParseValue(Value& value, int depth) {
        // The outermost value has depth 0, so 513 nested arrays still pass and a value inside the
        // innermost one is refused. The test comes before any recursion on this value.
        if (depth > kMaxDepth) {
            return Fail("nesting too deep");
        }
        // Callers have already skipped blanks, so the span starts on the value's own first byte;
        // end is taken before trailing blanks are skipped.
        value.begin = pos_;
        bool ok = false;
        switch (Peek()) {
            case '{': ok = ParseObject(value, depth); break;
            case '[': ok = ParseArray(value, depth); break;
            case '"': value.kind = Value::String; ok = ParseString(value.text); break;
            case 't': value.kind = Value::Bool; value.text = "true"; ok = Literal("true"); break;
            case 'f': value.kind = Value::Bool; value.text = "false"; ok = Literal("false"); break;
            case 'n': value.kind = Value::Null; ok = Literal("null"); break;
            // Any other byte lands here, including the 0 at the end of the text, and ParseNumber
            // turns it down with "value expected".
            default: value.kind = Value::Number; ok = ParseNumber(value.text); break;
        }
        value.end = pos_;
        return ok;
    }

    bool ParseObject(Value& value, int depth) {
        value.kind = Value::Object;
        ++pos_;
        SkipBlanks();
        // The empty object is accepted only here, ahead of the loop. After a comma the loop
        // insists on a name, which is what rejects a trailing comma.
        if (Peek() == '}') {
            ++pos_;
            return true;
        }
        while (true) {
            SkipBlanks();
            if (Peek() != '"') {
                return Fail("member name expected");
            }
            std::string key;
            if (!ParseString(key)) {
                return false;
            }
            SkipBlanks();
            if (Peek() != ':') {
                return Fail("':' expected");
            }
            ++pos_;
            SkipBlanks();
            // The member is stored first and parsed in place, which avoids copying a subtree. The
            // reference from back() stays valid because the nested call grows only the child's own
            // vectors. Duplicate names are all kept, in order.
            value.members.emplace_back(std::move(key), Value());
            if (!ParseValue(value.members.back().second, depth + 1)) {
                return false;
            }
            SkipBlanks();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == '}') {
                ++pos_;
                return true;
            }
            return Fail("',' or '}' expected");
        }
    }

    bool ParseArray(Value& value, int depth) {
        value.kind = Value::Array;
        ++pos_;
        SkipBlanks();
        if (Peek() == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            SkipBlanks();
            // The new item is filled in place. For "[1,]" the second round meets ']' where a value
            // must start, so ParseNumber fails at offset 3.
            value.items.emplace_back();
            if (!ParseValue(value.items.back(), depth + 1)) {
                return false;
            }
            SkipBlanks();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == ']') {
                ++pos_;
                return true;
            }
            return Fail("',' or ']' expected");
        }
    }

    static bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

    bool ParseNumber(std::string& out) {
        std::size_t start = pos_;
        if (Peek() == '-') {
            ++pos_;
        }
        // A leading 0 must stand alone, so further digits are left unread for the caller to
        // reject.
        if (Peek() == '0') {
            ++pos_;
        } else if (IsDigit(Peek())) {
            while (IsDigit(Peek())) ++pos_;
        } else {
            return Fail("value expected");
        }
        if (Peek() == '.') {
            ++pos_;
            if (!IsDigit(Peek())) return Fail("digit expected after '.'");
            while (IsDigit(Peek())) ++pos_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!IsDigit(Peek())) return Fail("digit expected in exponent");
            while (IsDigit(Peek())) ++pos_;
        }
        out.assign(text_, start, pos_ - start);
        return true;
    }

    // Picks the shortest form for the code point: 0xE9 gives the two bytes C3 A9. Surrogates are
    // not checked here; ParseString rules them out before the call.
    static void AppendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Takes exactly four hex digits in either case; the end of the text counts as a bad digit.
    bool Hex4(std::uint32_t& code) {
        code = 0;
        for (int i = 0; i < 4; ++i) {
            unsigned char c = Peek();
            std::uint32_t digit;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else return Fail("bad \\u escape");
            code = code * 16 + digit;
            ++pos_;
        }
        return true;
    }

    // One well-formed UTF-8 sequence (no overlongs, no surrogates).
    bool Utf8(std::string& out) {
        unsigned char lead = Peek();
        int extra;
        std::uint32_t code;
        // The lead ranges leave out C0 and C1, which could only begin overlong forms, and F5 and
        // up, which lie past 0x10FFFF. For E4 B8 AD the lead gives 4 and the two following bytes
        // make it 0x4E2D.
        if (lead >= 0xC2 && lead <= 0xDF) { extra = 1; code = lead & 0x1F; }
        else if (lead >= 0xE0 && lead <= 0xEF) { extra = 2; code = lead & 0x0F; }
        else if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; code = lead & 0x07; }
        else return Fail("invalid UTF-8");
        std::size_t start = pos_++;
        for (int i = 0; i < extra; ++i) {
            unsigned char c = Peek();
            if ((c & 0xC0) != 0x80) return Fail("invalid UTF-8");
            code = (code << 6) | (c & 0x3F);
            ++pos_;
        }
        // The lead byte alone cannot exclude these: E0 80 80 decodes to 0, and ED A0 80 to the
        // surrogate 0xD800. The offset goes back to the lead byte for the message.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF)) {
            pos_ = start;
            return Fail("invalid UTF-8");
        }
        out.append(text_, start, pos_ - start);
        return true;
    }

    bool ParseString(std::string& out) {
        ++pos_;  // opening quote
        while (true) {
            if (AtEnd()) {
                return Fail("unterminated string");
            }
            unsigned char c = Peek();
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20) {
                return Fail("control character in string");
            }
            if (c >= 0x80) {
                // Utf8 has already copied the whole sequence and moved pos_ past it.
                if (!Utf8(out)) return false;
                continue;
            }
            ++pos_;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            char e = static_cast<char>(Peek());
            ++pos_;
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::uint32_t code;
                    if (!Hex4(code)) return false;
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        std::uint32_t low;
                        if (Peek() != '\\') return Fail("lone surrogate");
                        ++pos_;
                        if (Peek() != 'u') return Fail("lone surrogate");
                        ++pos_;
                        if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return Fail("lone surrogate");
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code <= 0xDFFF) {
                        return Fail("lone surrogate");
                    }
                    AppendUtf8(out, code);
                    break;
                }
                default:
                    // Steps back onto the byte after the backslash, so the offset names it; this
                    // also undoes the step past the end when the text stops there.
                    --pos_;
                    return Fail("bad escape");
            }
        }
    }

    // Held by reference, so the text must outlive the Reader.
    std::string const& text_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

// A linear search, so the first of several equal names is found. The pointer leads into members
// and holds only while that vector is unchanged.
Value const* Value::Find(std::string const& key) const {
    for (auto const& member : members) {
        if (member.first == key) {
            return &member.second;
        }
    }
    return nullptr;
}

bool Parse(std::string const& text, Value* out, std::string* error) {
    Reader reader(text);
    bool ok = reader.Document(out);
    // On success *error is left as it was.
    if (!ok && error) {
        *error = reader.error();
    }
    return ok;
}

bool IsValid(std::string const& text, std::string* error) { return Parse(text, nullptr, error); }

}  // namespace json_check
