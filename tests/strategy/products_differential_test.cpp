// SUMBARS answers a bar whose threshold is out of reach without walking back
// to bar 0, and MULAR carries a product on while its window keeps its first
// bar. Both are compared, bit for bit, with the plain walks of
// support/walks/products.h on random inputs: markers, NaN, infinities,
// cancelling huge values, tiny values and thresholds placed exactly on (or
// one step off) a sum the walk forms.
#include "strategy/reference/mular_strategy.h"
#include "strategy/reference/sumbars_strategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/random_inputs.h"
#include "support/series_check.h"
#include "support/walks/products.h"

namespace {

using random_inputs::ForEachSeed;
using series_check::kInf;
using series_check::kNan;
using series_check::M;
using series_check::SameSeries;
using series_check::Series;
using series_check::Text;
using walks::WalkMular;
using walks::WalkSumBars;

// ---- Random inputs ----------------------------------------------------------

class Inputs : public random_inputs::Inputs<std::mt19937_64> {
public:
    using random_inputs::Inputs<std::mt19937_64>::Inputs;

    // Mostly small values with markers and the odd special one; some series
    // hold huge values that cancel, so rounding decides whether A is reached.
    Series Values(std::size_t length) {
        static const double kSmall[] = {M, 0.0, -0.0, 1.0, 2.0, -1.0, 0.5, 3.25, -2.5, 0.1, 0.2, 0.3};
        static const double kSpecial[] = {kNan, kInf, -kInf, 1e16, -1e16, 1e308, -1e308,
                                          4.9e-324, -4.9e-324, 1e-310, 9007199254740993.0};
        bool const huge = Pick(3) == 0;
        Series out;
        std::size_t const leading = Leading(length);
        for (std::size_t i = 0; i < length; ++i) {
            if (i < leading) {
                out.push_back(M);
            } else if (Pick(huge ? 3 : 25) == 0) {
                out.push_back(Pick(kSpecial));
            } else {
                out.push_back(Pick(kSmall));
            }
        }
        return out;
    }

    // Thresholds: some out of reach, some on a sum the walk forms at that
    // bar or one step beside it, some special.
    Series Thresholds(Series const& x, std::size_t length) {
        static const double kSpecial[] = {kNan, kInf, -kInf, M, 0.0, -0.0, 1e300, -1e300, 1e17};
        Series out;
        for (std::size_t i = 0; i < length; ++i) {
            switch (Pick(5)) {
                case 0:
                    out.push_back(Pick(kSpecial));
                    break;
                case 1:
                case 2: {
                    double const sum = SumOf(x, i, Pick(i + 1));
                    double const side[] = {sum, std::nextafter(sum, kInf), std::nextafter(sum, -kInf)};
                    out.push_back(Pick(side));
                    break;
                }
                case 3:
                    out.push_back(1e6 + static_cast<double>(Pick(100)));
                    break;
                default:
                    out.push_back(static_cast<double>(Pick(12)) - 3.0);
                    break;
            }
        }
        return out;
    }

private:
    // The walk's sum from bar i back over `count` bars, markers left out.
    static double SumOf(Series const& x, std::size_t i, std::size_t count) {
        double sum = 0.0;
        for (std::size_t k = 0; k < count && k <= i && i < x.size(); ++k) {
            if (x[i - k] != M) {
                sum += x[i - k];
            }
        }
        return sum;
    }
};

TEST(ProductsDifferentialTest, SumBarsMatchesTheWalk) {
    ForEachSeed(4000, [&](unsigned seed) {
        Inputs inputs(seed);
        std::size_t const bars = inputs.Pick(80);
        Series const x = inputs.Values(bars);
        Series const a = inputs.Thresholds(x, inputs.Pick(bars + 3));
        SCOPED_TRACE("X: " + Text(x) + "\nA: " + Text(a));
        EXPECT_TRUE(SameSeries(SumBars(DataExt(x), DataExt(a)).getRawData(), WalkSumBars(x, a)));
    });
}

// Long histories whose thresholds sit just above the highest sum: the bound
// must not call a reachable threshold unreachable when the sums round up.
TEST(ProductsDifferentialTest, SumBarsNearTheHighestSum) {
    std::mt19937_64 random(11);
    for (int round = 0; round < 30; ++round) {
        std::size_t const bars = 2000;
        Series x;
        for (std::size_t i = 0; i < bars; ++i) {
            std::uniform_real_distribution<double> value(-1.0, 1.0);
            x.push_back(round % 3 == 0 ? value(random) * 1e10 : value(random));
        }
        Series const walk_free(bars, kInf);
        Series a;
        Series const reference = WalkSumBars(x, walk_free);
        for (std::size_t i = 0; i < bars; ++i) {
            // The highest sum any walk from bar i forms, then a hair above.
            double sum = 0.0;
            double highest = -kInf;
            for (std::size_t k = i + 1; k-- > 0;) {
                sum += x[k];
                highest = std::max(highest, sum);
            }
            double const nudge[] = {highest, std::nextafter(highest, kInf),
                                    highest + std::fabs(highest) * 1e-15, highest * (1 + 1e-12)};
            a.push_back(nudge[random() % 4]);
        }
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_TRUE(SameSeries(SumBars(DataExt(x), DataExt(a)).getRawData(), WalkSumBars(x, a)));
        EXPECT_TRUE(SameSeries(SumBars(DataExt(x), DataExt(walk_free)).getRawData(), reference));
    }
}

TEST(ProductsDifferentialTest, MularMatchesTheWalk) {
    static const double kCounts[] = {0.0, -0.0, -1.0, 1.0, 2.0, 2.5, 3.0, 7.9, 100.0, kNan, kInf,
                                     -kInf, M, -1e300, 1e300, 9.3e18, -9.3e18, 0.5};
    ForEachSeed(3000, [&](unsigned seed) {
        Inputs inputs(seed);
        std::size_t const bars = inputs.Pick(60);
        Series const x = inputs.Values(bars);
        Series n;
        std::size_t const length = inputs.Pick(bars + 3);
        double const fixed = inputs.Pick(kCounts);
        for (std::size_t i = 0; i < length; ++i) {
            // A fixed count, as a number N gives, or one that changes per bar.
            n.push_back(seed % 2 == 0 ? fixed : inputs.Pick(kCounts));
        }
        SCOPED_TRACE("X: " + Text(x) + "\nN: " + Text(n));
        EXPECT_TRUE(SameSeries(Mular(DataExt(x), DataExt(n)).getRawData(), WalkMular(x, n)));
    });
}

}  // namespace
