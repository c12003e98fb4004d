// Number and text conversions: atof's reading of a text, fixed-point
// writing, both independent of the process locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support/param_names.h"
#include "util/util.h"

namespace {

// Same double, NaNs of either sign counting as equal, and the sign of zero
// compared too.
bool SameDouble(double a, double b) {
    // NaN is unequal even to itself, so the comparison below would reject two NaNs; they are
    // settled first.
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b);
    }
    // 0.0 == -0.0 is true, so the sign bit is compared as well. Without it "-0" and "-1e-400"
    // would pass with a result of plain zero.
    return a == b && std::signbit(a) == std::signbit(b);
}

struct ReadCase {
    std::string text;
    double value;
};

class UtilStringToDouble : public testing::TestWithParam<ReadCase> {};

TEST_P(UtilStringToDouble, Value) {
    const double got = Util::StringToDouble(GetParam().text);
    EXPECT_TRUE(SameDouble(got, GetParam().value))
        << "text \"" << GetParam().text << "\" gave " << got;
}

// The longest valid prefix counts and the rest is ignored: "1.2.3" gives 1.2, "2e+" gives 2
// because the exponent has no digits, and "0x" gives 0 from its first character alone. Hexadecimal
// works too: "0x1p4" is 1 * 2^4 = 16 and "0x.8" is 8/16 = 0.5. Overflow gives an infinity and
// underflow a zero, both keeping the sign.
INSTANTIATE_TEST_SUITE_P(
    Texts, UtilStringToDouble,
    testing::Values(ReadCase{"", 0.0}, ReadCase{"abc", 0.0}, ReadCase{"undefined", 0.0},
                    ReadCase{" 12.5x", 12.5}, ReadCase{"1.2.3", 1.2}, ReadCase{"-3", -3.0},
                    ReadCase{"+4.25", 4.25}, ReadCase{"\t\n\v\f\r 7", 7.0}, ReadCase{".5", 0.5},
                    ReadCase{"5.", 5.0}, ReadCase{".", 0.0}, ReadCase{"-", 0.0},
                    ReadCase{"--1", 0.0}, ReadCase{"+-1", 0.0}, ReadCase{"- 1", 0.0},
                    ReadCase{"1e3", 1000.0}, ReadCase{"1E-2", 0.01}, ReadCase{"2e", 2.0},
                    ReadCase{"2e+", 2.0}, ReadCase{"1,5", 1.0}, ReadCase{"0x1A", 26.0},
                    ReadCase{"-0x10", -16.0}, ReadCase{"0x1p4", 16.0}, ReadCase{"0x.8", 0.5},
                    ReadCase{"0x", 0.0}, ReadCase{"0xg", 0.0}, ReadCase{"1e400", HUGE_VAL},
                    ReadCase{"-1e400", -HUGE_VAL}, ReadCase{"1e-400", 0.0},
                    ReadCase{"-1e-400", -0.0}, ReadCase{"inf", HUGE_VAL},
                    ReadCase{"-Infinity", -HUGE_VAL}, ReadCase{"nan", NAN},
                    ReadCase{"1617235200000", 1617235200000.0}, ReadCase{"-0", -0.0}),
    param_names::ByText<&ReadCase::text>());

// Texts of every kind atof reads, compared with the C library itself.
std::vector<std::string> AtofTexts() {
    // Many of these sit at the edges of double: 1.8e308 is just too large, 4.9e-324 reads as the
    // smallest subnormal, and 2e-324 is less than half of that and rounds to zero. Others break
    // off in the middle of a number, an exponent or a word such as "inity".
    std::vector<std::string> texts = {
        "", " ", "0", "00012", "3.14159", "-2.5e-3", "1e308", "1.8e308", "4.9e-324", "2e-324",
        "2.2250738585072011e-308", "0x1.fffffffffffffp1023", "0x1p-1074", "0x1p-1080",
        "0X1P+3", "0x1.8", "0xABCp-3z", "infinity", "INFx", "inity", "nan(123)", "NAN(", "-nan",
        "123456789012345678901234567890", "0.000000000000000000000000000001", "1e0000000000012",
        "1e-99999999999999999999", "9e99999999999999999999", "0e999999", ".e1", "1.e1", "e1",
        "\xE6\x94\xB6", "12abc", "  -  1", "+.5", "-.e", "0x.p1", "0x1.p", "1e+-1",
    };
    // The seed is fixed and the standard defines the output of mt19937, so every run gets the same
    // texts and a failure can be repeated. Taking remainders keeps that true across libraries,
    // which a standard distribution would not.
    std::mt19937 random(20240607);
    const std::string alphabet = "0123456789..eE+-xXpPaAfFinINT( \t";
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // Lengths run from 0 to 11, so empty texts occur among the random ones as well.
        const int length = static_cast<int>(random() % 12);
        for (int j = 0; j < length; ++j) {
            text += alphabet[random() % alphabet.size()];
        }
        texts.push_back(text);
    }
    return texts;
}

TEST(UtilTest, StringToDoubleMatchesAtofInTheCLocale) {
    // Passing a null pointer only queries the locale. atof follows LC_NUMERIC, so under another
    // locale its answers would be no valid reference, and the test stops here.
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    for (auto const& text : AtofTexts()) {
        const double expected = std::atof(text.c_str());
        const double got = Util::StringToDouble(text);
        EXPECT_TRUE(SameDouble(got, expected)) << "text \"" << text << "\": " << got << " vs " << expected;
    }
}

struct WriteCase {
    double value;
    int decimals;
    std::string text;
};

class UtilDoubleToString : public testing::TestWithParam<WriteCase> {};

TEST_P(UtilDoubleToString, Text) {
    EXPECT_EQ(Util::DoubleToString(GetParam().value, GetParam().decimals), GetParam().text);
}

// 0.125 and 0.375 are exact in binary and lie halfway between two results, so they go to the even
// digit: 0.12 and 0.38. Likewise 2.5 with -3 decimals, treated as 0, gives "2". A small negative
// keeps its sign as "-0.00", and 20 decimals of 0.1 show the digits of the stored double.
INSTANTIATE_TEST_SUITE_P(
    Values, UtilDoubleToString,
    testing::Values(WriteCase{2.5, 2, "2.50"}, WriteCase{3.14159, 0, "3"},
                    WriteCase{-100000.0, 2, "-100000.00"}, WriteCase{0.125, 2, "0.12"},
                    WriteCase{0.375, 2, "0.38"}, WriteCase{-0.004, 2, "-0.00"},
                    WriteCase{1234567.891, 1, "1234567.9"}, WriteCase{1e20, 0, "100000000000000000000"},
                    WriteCase{2.5, -3, "2"}, WriteCase{0.1, 20, "0.10000000000000000555"}),
    param_names::ByText<&WriteCase::text>());

TEST(UtilTest, DoubleToStringBoundsTheNumberOfDecimals) {
    const std::string text = Util::DoubleToString(1.0, 2147483647);
    // The two extra characters are "1."; the decimals stop at 1074. That is enough to write any
    // double exactly, since the smallest one is 2^-1074.
    EXPECT_EQ(text.size(), 2u + 1074u);
    EXPECT_EQ(text.substr(0, 4), "1.00");
}

// Under a locale with a decimal comma, both directions still use the point.
TEST(UtilTest, IndependentOfTheProcessLocale) {
    // The reference values must be taken before the locale changes, because atof would read a
    // decimal comma afterwards.
    const std::vector<std::string> texts = AtofTexts();
    std::vector<double> expected;
    for (auto const& text : texts) {
        expected.push_back(std::atof(text.c_str()));
    }

    const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "ru_RU.UTF-8", "ru_RU.utf8", "nl_NL.UTF-8", "es_ES.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        // A successful call has already switched the whole process to that locale, so the search
        // stops at the first hit. A failed call returns null and changes nothing, which leaves
        // nothing to restore before the skip below.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const bool comma = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    // A failed EXPECT lets the test go on, so the locale is still put back at the end; an ASSERT
    // would return before that.
    EXPECT_TRUE(comma) << chosen;
    EXPECT_EQ(std::atof("1,5"), comma ? 1.5 : 1.0);  // the C library follows the locale

    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(SameDouble(Util::StringToDouble(texts[i]), expected[i])) << texts[i];
    }
    EXPECT_EQ(Util::StringToDouble("1,5"), 1.0);
    EXPECT_EQ(Util::DoubleToString(1234.5, 2), "1234.50");
    // The locale belongs to the process, not to this test. Left as it is, it would make
    // StringToDoubleMatchesAtofInTheCLocale stop at its first line if that test ran later.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
