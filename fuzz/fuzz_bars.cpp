// The bar set of the fuzz targets and their abort-on-invalid-JSON check.
#include "fuzz_bars.h"

#include <cstdio>
#include <cstddef>
#include <cstdlib>

#include "support/json_check.h"

namespace fuzz {

// Supplies a fixed table of awkward bars and judges JSON texts against it being well formed and an
// object. The two halves share no state: AwkwardBars builds fresh rows from string constants on
// each call, and CheckJson works on its arguments alone. CheckJson asks IsUtf8 about the formula,
// hands the text, perhaps with its non-ASCII bytes replaced, to json_check, and last looks at the
// top-level value. A refusal ends the process through abort, so control returns to the caller just
// for a text that passed or an admitted empty one.
Rows AwkwardBars() {
    // o, h, l, c, v, t
    static const char* const kBars[][6] = {
        {"10", "12", "9", "11", "1000", "1609459200000"},
        {"11", "13", "10", "12.5", "1500", "1609545600000"},
        {"-100000", "-100000", "-100000", "-100000", "-100000", "-100000"},
        {"12.5", "14", "12", "13", "0", "1609718400000"},
        {"nan", "NaN", "nan", "NaN", "nan", "nan"},
        {"0", "0", "0", "0", "0", "0"},
        {"", "", "", "", "", ""},
        {"abc", "1e308", "-1e308", "inf", "-inf", "1e300"},
        {"13", "15", "11", "14", "2500", "-1e300"},
        {"14", "14", "14", "14", "100", "9223372036854775807"},
        {"-5", "-1", "-7", "-3", "-10", "-1609459200000"},
        {"15", "16", "14", "15.5", "3000", "1609977600000.7"},
        {"16", "17", "15", "16", "3500", "253402300800000"},
        {"0.000001", "0.000002", "0", "0.0000015", "1", "1610064000000"},
        {"17", "18", "16", "17.5", "4000", "1610150400000"},
        {"18", "19", "17", "18", "4500", "1610236800000"},
    };
    Rows rows;
    for (auto const& b : kBars) {
        rows.push_back(Row{{"o", b[0]}, {"h", b[1]}, {"l", b[2]},
                           {"c", b[3]}, {"v", b[4]}, {"t", b[5]}});
    }
    return rows;
}

namespace {

// True when `text` is well-formed UTF-8.
bool IsUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t extra;
        unsigned long code;
        if (lead < 0x80) {
            ++i;
            // Leads 0xC0 and 0xC1 are left to the refusal below, because they could encode nothing
            // but values under 0x80. That is why the range test further down has no case for
            // two-byte sequences.
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // The lead and its `extra` bytes must all lie inside the text, or the loop below would
        // read past its end.
        if (text.size() - i <= extra) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            unsigned char c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (c & 0x3F);
        }
        // Refuses overlong forms, surrogates and values past the last code point. ED A0 80 builds
        // 0xD, 0x360, then 0xD800 and fails as a surrogate; F4 90 80 80 reaches 0x110000 and fails
        // as too large.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace

void CheckJson(const std::string& text, bool allow_empty, const char* what,
               const std::string& formula) {
    if (allow_empty && text.empty()) {
        return;
    }
    std::string checked = text;
    if (!IsUtf8(formula)) {
        // Judge the grammar alone: non-ASCII bytes become a letter, which is
        // as valid inside a string and as invalid outside one.
        for (char& c : checked) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                c = 'a';
            }
        }
    }
    std::string error;
    bool ok = json_check::IsValid(checked, &error);
    // A valid JSON text holds at least one non-blank character, so the search finds an index;
    // testing `ok` first keeps a blank text from being indexed.
    if (ok && checked[checked.find_first_not_of(" \t\r\n")] != '{') {
        ok = false;
        error = "the top-level value is not an object";
    }
    if (!ok) {
        std::fprintf(stderr, "invalid JSON from %s (%s)\nformula: %s\ntext: %s\n", what,
                     error.c_str(), formula.c_str(), text.c_str());
        std::abort();
    }
}

}  // namespace fuzz
