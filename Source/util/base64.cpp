// Standard Base64 encoding and decoding.
#include "util/base64.h"

#include <cstddef>

// A character's position is the 6-bit value it stands for. ValueOf computes the inverse by ranges,
// so the two must change together.
const std::string BASE64_CHARS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijklmnopqrstuvwxyz"
    "0123456789+/";

namespace {

bool IsBase64(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '+' || c == '/';
}

// Call only after IsBase64 accepted c: whatever is not a letter, digit or '+' comes out as 63.
unsigned char ValueOf(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A');
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 26);
    if (c >= '0' && c <= '9') return static_cast<unsigned char>(c - '0' + 52);
    return c == '+' ? 62 : 63;
}

// Counts in size_t, so a text longer than an unsigned int still encodes whole.
std::string EncodeBytes(unsigned char const* bytes, std::size_t length) {
    std::string out;
    // Rounds up to whole groups of three bytes, four characters each: 4 bytes give (4 + 2) / 3 * 4
    // = 8.
    out.reserve((length + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        // Three bytes form 24 bits, cut into four 6-bit indexes from the top: "Man" is 0x4D616E,
        // giving 19, 22, 5, 46, so "TWFu".
        const unsigned int group = (static_cast<unsigned int>(bytes[i]) << 16) |
                                   (static_cast<unsigned int>(bytes[i + 1]) << 8) | bytes[i + 2];
        out += BASE64_CHARS[(group >> 18) & 0x3F];
        out += BASE64_CHARS[(group >> 12) & 0x3F];
        out += BASE64_CHARS[(group >> 6) & 0x3F];
        out += BASE64_CHARS[group & 0x3F];
    }
    const std::size_t rest = length - i;
    // One or two bytes remain; the missing low bits stay zero and '=' fills the group to four. "M"
    // gives 0x4D0000, indexes 19 and 16, so "TQ==".
    if (rest > 0) {
        unsigned int group = static_cast<unsigned int>(bytes[i]) << 16;
        if (rest == 2) {
            group |= static_cast<unsigned int>(bytes[i + 1]) << 8;
        }
        out += BASE64_CHARS[(group >> 18) & 0x3F];
        out += BASE64_CHARS[(group >> 12) & 0x3F];
        out += rest == 2 ? BASE64_CHARS[(group >> 6) & 0x3F] : '=';
        out += '=';
    }
    return out;
}

}  // namespace

std::string Base64::Encode(std::string const& data) {
    return EncodeBytes(reinterpret_cast<unsigned char const*>(data.data()), data.size());
}

std::string Base64::Encode(unsigned char const* bytes, unsigned int length) {
    return EncodeBytes(bytes, length);
}

std::string Base64::Decode(std::string const& text) {
    std::string out;
    unsigned char quad[4];
    int filled = 0;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '=' || !IsBase64(c)) {
            break;
        }
        quad[filled++] = ValueOf(c);
        if (filled == 4) {
            out += static_cast<char>((quad[0] << 2) | (quad[1] >> 4));
            out += static_cast<char>(((quad[1] & 0x0F) << 4) | (quad[2] >> 2));
            out += static_cast<char>(((quad[2] & 0x03) << 6) | quad[3]);
            filled = 0;
        }
    }
    // Two leftover characters carry 12 bits, enough for one byte, and three carry 18, enough for
    // two. "TQ==" leaves 19 and 16, and 19 << 2 | 16 >> 4 is 77, "M". A single leftover holds only
    // 6 bits and is dropped.
    if (filled >= 2) {
        out += static_cast<char>((quad[0] << 2) | (quad[1] >> 4));
        if (filled == 3) {
            out += static_cast<char>(((quad[1] & 0x0F) << 4) | (quad[2] >> 2));
        }
    }
    return out;
}
