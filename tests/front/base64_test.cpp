// Base64 encoding and decoding.
#include <gtest/gtest.h>

#include <string>

#include "support/param_names.h"
#include "util/base64.h"

namespace {

// Checks Base64::Encode and Base64::Decode against fixed pairs of bytes and text, each pair run in
// both directions, then against generated runs of bytes. Further tests pin what Decode gives for
// malformed or unpadded text, and the alphabet itself. Bad input is expected to shorten the
// result, not to raise an error.
struct Base64Case {
    std::string bytes;
    std::string text;
};

class Base64Pairs : public testing::TestWithParam<Base64Case> {};

TEST_P(Base64Pairs, EncodeAndDecode) {
    EXPECT_EQ(Base64::Encode(GetParam().bytes), GetParam().text);
    EXPECT_EQ(Base64::Decode(GetParam().text), GetParam().bytes);
}

// RFC 4648 test vectors and every byte value.
INSTANTIATE_TEST_SUITE_P(
    Vectors, Base64Pairs,
    testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="}, Base64Case{"fo", "Zm8="},
                    Base64Case{"foo", "Zm9v"}, Base64Case{"foob", "Zm9vYg=="},
                    Base64Case{"fooba", "Zm9vYmE="}, Base64Case{"foobar", "Zm9vYmFy"},
                    Base64Case{std::string("\0\xff\xfe", 3), "AP/+"},
                    Base64Case{"\xfb\xef\xbe", "++++"}, Base64Case{"\xff\xff\xff", "////"}),
    param_names::ByText<&Base64Case::text>());

TEST(Base64Test, AllBytesRoundTrip) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    // 37 leaves 1 when divided by 3, so the lengths 0, 37, 74 and on take turns at no padding,
    // "==" and "=".
    for (std::size_t n = 0; n <= bytes.size(); n += 37) {
        const std::string part = bytes.substr(0, n);
        EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part);
    }
    const auto* raw = reinterpret_cast<unsigned char const*>(bytes.data());
    // Bytes 0, 1, 2 regroup into the six-bit values 0, 0, 4, 2: A, A, E, C.
    EXPECT_EQ(Base64::Encode(raw, 3), "AAEC");
    EXPECT_EQ(Base64::Encode(raw, 0), "");
}

TEST(Base64Test, DecodeStopsQuietly) {
    EXPECT_EQ(Base64::Decode("Zm9v=Zm9v"), "foo");
    EXPECT_EQ(Base64::Decode("Zg Zm9v"), "f");  // a blank after two characters
    EXPECT_EQ(Base64::Decode("Zm9vY"), "foo");  // a lone last character gives nothing
    // Padding may be absent: the last three characters hold 18 bits, two bytes and two spare bits.
    EXPECT_EQ(Base64::Decode("Zm9vYmE"), "fooba");
    EXPECT_EQ(Base64::Decode("*Zm9v"), "");
}

TEST(Base64Test, Alphabet) {
    EXPECT_EQ(BASE64_CHARS,
              "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
}

}  // namespace
