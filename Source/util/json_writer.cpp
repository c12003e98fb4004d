#include "util/json_writer.h"

#include "util/util.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

void JsonWriter::AppendDoubles(std::string& out, std::vector<double> const& values) {
    // Room for a comma and the quick digits (at most 21 bytes) of one
    // value; the buffer grows in large steps and is cut to size at the end.
    constexpr std::size_t kRoom = 32;
    std::size_t used = out.size();
    out.resize(used + 2 + values.size() * 16 + kRoom);
    auto make_room = [&](std::size_t need) {
        if (out.size() - used < need) {
            out.resize(std::max(out.size() + out.size() / 2, used + need));
        }
    };
    out[used++] = '[';
    for (std::size_t k = 0; k < values.size(); ++k) {
        make_room(kRoom);
        if (k != 0) {
            out[used++] = ',';
        }
        // The quick digits where they apply (never for NaN or infinities),
        // else the one rule of AppendDouble.
        char* const start = &out[used];
        char const* const end = Util::WriteSixDecimals(values[k], start);
        if (end != nullptr) {
            used += static_cast<std::size_t>(end - start);
            continue;
        }
        std::string text;
        AppendDouble(text, values[k]);
        make_room(text.size());
        std::memcpy(&out[used], text.data(), text.size());
        used += text.size();
    }
    make_room(1);
    out[used++] = ']';
    out.resize(used);
}

std::string JsonWriter::Double(double value) {
    std::string out;
    AppendDouble(out, value);
    return out;
}
