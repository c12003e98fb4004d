// Text <-> double conversions that never consult the process locale, so a
// host that sets LC_NUMERIC (a decimal comma) reads and writes the same
// numbers as one that does not.
#include "util/util.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

// Standard libraries without from_chars for double (older libc++) read
// numbers with the C library's reader bound to the "C" locale instead.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define FORMULA_HAS_FROM_CHARS 1
#else
#define FORMULA_HAS_FROM_CHARS 0
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif
#endif

namespace {

#if FORMULA_HAS_FROM_CHARS

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) {
    return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// from_chars reports a value out of the double range without giving one;
// atof gives +-HUGE_VAL for overflow and +-0 for underflow. Decides which by
// the decimal magnitude of the matched text [first, last).
bool Overflows(const char* first, const char* last, bool hex) {
    const char exponent_mark = hex ? 'p' : 'e';
    long long magnitude = 0;  // position of the leading significant digit
    bool seen_significant = false;
    bool after_point = false;
    const char* p = first;
    for (; p != last; ++p) {
        const char c = *p;
        if (c == '.') {
            after_point = true;
            continue;
        }
        if (c == exponent_mark || c == exponent_mark - 'a' + 'A') {
            break;
        }
        if (!seen_significant) {
            if (c == '0') {
                if (after_point) {
                    --magnitude;
                }
                continue;
            }
            seen_significant = true;
        }
        if (!after_point) {
            ++magnitude;
        }
    }
    long long exponent = 0;
    if (p != last) {
        ++p;
        bool negative = false;
        if (p != last && (*p == '+' || *p == '-')) {
            negative = *p == '-';
            ++p;
        }
        for (; p != last; ++p) {
            if (exponent < 1000000000LL) {
                exponent = exponent * 10 + (*p - '0');
            }
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    // Hex digits count four binary places each; the exponent is binary.
    return hex ? magnitude * 4 + exponent > 0 : magnitude + exponent > 0;
}

#else

double ReadInCLocale(const char* text) {
#if defined(_WIN32)
    static const _locale_t c_locale = _create_locale(LC_NUMERIC, "C");
    return _strtod_l(text, nullptr, c_locale);
#else
    static const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    return strtod_l(text, nullptr, c_locale);
#endif
}

#endif

}  // namespace

#if !FORMULA_HAS_FROM_CHARS

double Util::StringToDouble(std::string const& text) { return ReadInCLocale(text.c_str()); }

#else

double Util::StringToDouble(std::string const& text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && IsSpace(*p)) {
        ++p;
    }
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // A second sign is no number; from_chars would accept a '-' here.
    if (p == end || *p == '+' || *p == '-') {
        return 0.0;
    }

    const bool hex = end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') &&
                     ((end - p >= 3 && IsHexDigit(p[2])) ||
                      (end - p >= 4 && p[2] == '.' && IsHexDigit(p[3])));
    const char* first = hex ? p + 2 : p;
    const std::chars_format format = hex ? std::chars_format::hex : std::chars_format::general;

    double value = 0.0;
    const std::from_chars_result result = std::from_chars(first, end, value, format);
    if (result.ec == std::errc::result_out_of_range) {
        value = Overflows(first, result.ptr, hex) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc()) {
        return 0.0;  // no number at all, whatever the sign ("0x" alone reads as 0)
    }
    return negative ? -value : value;
}

#endif

std::string Util::DoubleToString(double value, int decimals) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    std::string out;
    AppendFixed(out, value, decimals);
    return out;
}

namespace {

bool AppendSixDecimals(std::string& out, double value) {
    char buffer[32];
    char const* end = Util::WriteSixDecimals(value, buffer);
    if (end == nullptr) {
        return false;
    }
    out.append(buffer, static_cast<std::size_t>(end - buffer));
    return true;
}

}  // namespace

// Six decimals the quick way: value * 10^6 rounded to a whole number, taken
// only where that rounding cannot go the other way than the exact decimal
// expansion would (not within 0.001 of a half, where the product's own
// rounding error could matter); everything else takes the exact path.
char* Util::WriteSixDecimals(double value, char* out) {
    double const scaled = std::fabs(value * 1e6);
    // Below 2^42 the product is off by at most 2^-11 from its exact value.
    if (!(scaled < 4398046511104.0)) {
        return nullptr;
    }
    auto digits = static_cast<std::uint64_t>(scaled);
    double const fraction = scaled - static_cast<double>(digits);  // exact
    if (fraction > 0.499 && fraction < 0.501) {
        return nullptr;
    }
    digits += fraction > 0.5 ? 1 : 0;
    static char const kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    // At most 21 characters (a sign, 7 whole digits, the point, 6 decimals),
    // written backwards from their end, which the digit count gives.
    std::uint64_t whole = digits / 1000000;
    auto fraction_digits = static_cast<unsigned>(digits - whole * 1000000);
    std::size_t const whole_digits = whole < 10 ? 1
                                     : whole < 100 ? 2
                                     : whole < 1000 ? 3
                                     : whole < 10000 ? 4
                                     : whole < 100000 ? 5
                                     : whole < 1000000 ? 6
                                                       : 7;
    bool const negative = std::signbit(value);
    char* const end = out + (negative ? 1 : 0) + whole_digits + 7;
    char* p = end;
    for (int k = 0; k < 3; ++k) {
        unsigned const pair = fraction_digits % 100;
        fraction_digits /= 100;
        p -= 2;
        std::memcpy(p, kPairs + 2 * pair, 2);
    }
    *--p = '.';
    while (whole >= 100) {
        auto const pair = static_cast<unsigned>(whole % 100);
        whole /= 100;
        p -= 2;
        std::memcpy(p, kPairs + 2 * pair, 2);
    }
    if (whole >= 10) {
        p -= 2;
        std::memcpy(p, kPairs + 2 * whole, 2);
    } else {
        *--p = static_cast<char>('0' + whole);
    }
    if (negative) {
        *--p = '-';
    }
    return end;
}

void Util::AppendFixed(std::string& out, double value, int decimals) {
    if (decimals == 6 && AppendSixDecimals(out, value)) {
        return;
    }
    // Enough for 309 integer digits, the sign, the point and the decimals.
    constexpr int kMaxDecimals = 1074;
    if (decimals < 0) {
        decimals = 0;
    } else if (decimals > kMaxDecimals) {
        decimals = kMaxDecimals;
    }
    char buffer[320 + kMaxDecimals];
#if FORMULA_HAS_FROM_CHARS
    auto const written =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    out.append(buffer, written.ptr);
#else
    // The same digits from printf, bound to the "C" locale for this call.
#if defined(_WIN32)
    static const _locale_t c_locale = _create_locale(LC_NUMERIC, "C");
    int const length = _snprintf_l(buffer, sizeof(buffer), "%.*f", c_locale, decimals, value);
#else
    static const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    locale_t const previous = uselocale(c_locale);
    int const length = std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, value);
    uselocale(previous);
#endif
    if (length > 0) {
        out.append(buffer, static_cast<std::size_t>(std::min(length, static_cast<int>(sizeof(buffer)) - 1)));
    }
#endif
}
