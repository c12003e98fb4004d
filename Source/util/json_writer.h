// The one place that writes JSON scalars and arrays: every JSON text the
// module emits (errors, results, drawings) goes through these so it always
// parses.
#ifndef FORMULA_UTIL_JSON_WRITER_H
#define FORMULA_UTIL_JSON_WRITER_H

#include <string>
#include <vector>

class JsonWriter {
public:
    // Appends text with '"', '\\' and bytes below 0x20 escaped; other bytes
    // (UTF-8 included) pass unchanged. No surrounding quotes.
    static void AppendEscaped(std::string& out, const std::string& text);
    // Appends "text" with the escaping above.
    static void AppendQuoted(std::string& out, const std::string& text);
    // Appends a double exactly as std::to_string writes it (fixed, six
    // decimals, C locale); NaN and infinities are written as null.
    static void AppendDouble(std::string& out, double value);
    static std::string Double(double value);
    // AppendArray of AppendDouble over a series, written straight into the
    // text's buffer: the same characters, without a call per character run.
    static void AppendDoubles(std::string& out, std::vector<double> const& values);
    // Appends "[a,b,c]", each element written by append(out, element).
    template <typename Items, typename Append>
    static void AppendArray(std::string& out, Items const& items, Append append) {
        out += '[';
        bool first = true;
        for (auto const& item : items) {
            if (!first) out += ',';
            first = false;
            append(out, item);
        }
        out += ']';
    }
};

#endif
