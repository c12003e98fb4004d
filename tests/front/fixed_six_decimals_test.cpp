// Writing six decimals: the quick path against printf's exact digits, on
// random values of every size and on the halves where the two could part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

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

}  // namespace
