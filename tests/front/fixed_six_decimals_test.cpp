// Writing six decimals: the quick path against printf's exact digits, on
// random values of every size and on the halves where the two could part;
// a whole series written at once against the same written value by value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "util/json_writer.h"
#include "util/util.h"

namespace {

std::string Printed(double value) {
    char buffer[400];
    std::snprintf(buffer, sizeof(buffer), "%.6f", value);
    return buffer;
}

std::string Written(double value) {
    std::string out;
    Util::AppendFixed(out, value, 6);
    return out;
}

TEST(FixedSixDecimalsTest, MatchesPrintfOnRandomValues) {
    std::mt19937_64 random(20261231);
    std::uniform_real_distribution<double> exponent(-12.0, 16.0);
    std::uniform_int_distribution<int> sign(0, 1);
    for (int i = 0; i < 400000; ++i) {
        double value = std::pow(10.0, exponent(random));
        if (i % 3 == 0) value = std::round(value * 1e4) / 1e4;  // prices as written
        if (sign(random)) value = -value;
        ASSERT_EQ(Written(value), Printed(value)) << value;
    }
}

TEST(FixedSixDecimalsTest, MatchesPrintfOnHalvesAndEdges) {
    double const edges[] = {0.0, -0.0, 0.0000005, -0.0000005, 0.0000015, 0.0078125, -0.0078125,
                            1.0 / 1024, 2.5e-7, 4.5e-7, 0.9999995, 999999.9999995, 4398046.511104,
                            4398046.511103, -100000.0, 1e300, -1e300, 5e-324,
                            std::numeric_limits<double>::max()};
    for (double value : edges) {
        EXPECT_EQ(Written(value), Printed(value)) << value;
    }
    // Every multiple of 2^-20 near a few magnitudes: many exact halves at the
    // sixth decimal among them.
    for (double base : {0.0, 1.0, 123.0, -77.0, 4000000.0}) {
        for (int k = 0; k < 20000; ++k) {
            double const value = base + k / 1048576.0;
            ASSERT_EQ(Written(value), Printed(value)) << value;
        }
    }
}

// A series written in one go gives the text of writing it value by value:
// quick and exact digits, null for NaN and infinities, and texts long enough
// (1e300 has 301 digits) to outgrow the room set aside for them.
TEST(FixedSixDecimalsTest, SeriesTextMatchesValueByValue) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-8.0, 12.0);
    double const specials[] = {0.0, -0.0, std::nan(""), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), -100000.0, 1e300, -1e300,
                               999999.9999995, 0.0000005, 5e-324};
    for (std::size_t length : {0, 1, 2, 17, 1000, 5000}) {
        for (int mix = 0; mix < 3; ++mix) {
            std::vector<double> values;
            for (std::size_t k = 0; k < length; ++k) {
                if (mix == 1 || (mix == 2 && random() % 4 == 0)) {
                    values.push_back(specials[random() % (sizeof specials / sizeof specials[0])]);
                } else {
                    values.push_back((random() % 2 ? -1.0 : 1.0) * std::pow(10.0, exponent(random)));
                }
            }
            std::string expected = "prefix";
            JsonWriter::AppendArray(expected, values, JsonWriter::AppendDouble);
            std::string written = "prefix";
            JsonWriter::AppendDoubles(written, values);
            ASSERT_EQ(written, expected) << "length " << length << ", mix " << mix;
        }
    }
}

}  // namespace
