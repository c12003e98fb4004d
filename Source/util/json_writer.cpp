#include "util/json_writer.h"

#include "util/util.h"

#include <cmath>

void JsonWriter::AppendEscaped(std::string& out, const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    for (unsigned char ch : text) {
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (ch < 0x20) {
                out += "\\u00";
                out += kHex[ch >> 4];
                out += kHex[ch & 0xF];
            } else {
                out += static_cast<char>(ch);
            }
        }
    }
}

void JsonWriter::AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    AppendEscaped(out, text);
    out += '"';
}

void JsonWriter::AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // std::to_string's six decimals, in the C locale.
    Util::AppendFixed(out, value, 6);
}

std::string JsonWriter::Double(double value) {
    std::string out;
    AppendDouble(out, value);
    return out;
}
