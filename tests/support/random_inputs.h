// The seeded random inputs of the differential tests, which compare a fast
// series form with the plain walk it replaces: data full of markers and NaN,
// and window lengths of every shape, from a seed so a failure can be rerun.
#ifndef FORMULA_TESTS_SUPPORT_RANDOM_INPUTS_H
#define FORMULA_TESTS_SUPPORT_RANDOM_INPUTS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/series_check.h"

namespace random_inputs {

using series_check::M;
using series_check::Series;

// ---- A xorshift stream and what is drawn from it --------------------------

struct Xorshift {
    std::uint64_t state;
    std::uint64_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
};

// Prices from `lowest` to `lowest` + 200 in cents plus a tiny fraction, so that
// sums taken in another order differ, with leading markers, markers and NaN.
// `with_huge` mixes in values near 1e15 as well.
inline Series Prices(Xorshift& r, std::size_t size, double lowest, bool with_huge) {
    Series x;
    std::size_t const leading = r.Next() % 4;
    for (std::size_t i = 0; i < size; ++i) {
        std::uint64_t const kind = r.Next() % 20;
        if (i < leading || kind == 0) {
            x.push_back(M);
        } else if (kind == 1 && r.Next() % 8 == 0) {
            x.push_back(series_check::kNan);
        } else if (with_huge && kind == 2) {
            x.push_back(r.Unit() * 1e15);
        } else {
            x.push_back(std::round((r.Unit() * 200.0 + lowest) * 100.0) / 100.0 + r.Unit() * 1e-7);
        }
    }
    return x;
}

// Periods of every shape: i + 1 (the bars so far), long constant runs, and
// mixed small, fractional, zero, negative and marker periods. `wild` adds NaN
// and huge periods, and now and then cuts the series to another length.
inline Series Periods(Xorshift& r, std::size_t size, bool wild) {
    Series n;
    std::uint64_t const shape = r.Next() % 4;
    std::uint64_t const half_kind = wild ? 5 : 3;
    for (std::size_t i = 0; i < size; ++i) {
        std::uint64_t const kind = r.Next() % (wild ? 18 : 16);
        if (shape == 0) {
            n.push_back(static_cast<double>(i + 1));
        } else if (shape == 1) {
            n.push_back(kind == 0 ? 0.0 : 1e6);
        } else if (kind == 0) {
            n.push_back(M);
        } else if (kind == 1) {
            n.push_back(-static_cast<double>(r.Next() % 5));
        } else if (kind == 2) {
            n.push_back(r.Unit() * 3.0);
        } else if (wild && kind == 3) {
            n.push_back(series_check::kNan);
        } else if (wild && kind == 4) {
            n.push_back(r.Next() % 2 ? 1e30 : -1e30);
        } else {
            n.push_back(static_cast<double>(r.Next() % 12) + (kind == half_kind ? 0.5 : 0.0));
        }
    }
    if (wild && r.Next() % 6 == 0 && !n.empty()) {
        n.resize(r.Next() % n.size());
    }
    return n;
}

// ---- Draws from a standard engine -------------------------------------------

template <typename Engine = std::mt19937>
class Inputs {
public:
    explicit Inputs(unsigned seed) : random_(seed) {}

    std::size_t Pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }
    template <std::size_t K>
    double Pick(double const (&choices)[K]) {
        return choices[Pick(K)];
    }

    std::size_t Length(std::size_t most) { return Pick(most + 1); }

    // How many leading markers a series of `length` bars gets: in one series
    // of four, any number up to all of them.
    std::size_t Leading(std::size_t length) { return Pick(4) == 0 ? Pick(length + 1) : 0; }

    // Leading markers, then values drawn from `choices`. With `may_be_sparse`,
    // half of the series hold 0 on about three bars of four.
    template <std::size_t K>
    Series Values(std::size_t length, double const (&choices)[K], bool may_be_sparse = false) {
        Series out;
        std::size_t const leading = Leading(length);
        bool const sparse = may_be_sparse && Pick(2) == 0;
        for (std::size_t i = 0; i < length; ++i) {
            if (i < leading) {
                out.push_back(M);
            } else if (sparse && Pick(4) != 0) {
                out.push_back(0.0);
            } else {
                out.push_back(Pick(choices));
            }
        }
        return out;
    }

    // A window length or span over `bars` bars: one of `special`, a length up
    // to just past the data, whole or a half, or a small whole one.
    template <std::size_t K>
    double Span(std::size_t bars, double const (&special)[K]) {
        switch (Pick(4)) {
            case 0:
                return Pick(special);
            case 1: {
                // Two draws in a fixed order, so every compiler makes the same inputs.
                double const whole = static_cast<double>(Pick(bars + 3));
                return whole + 0.5 * static_cast<double>(Pick(2));
            }
            default:
                return static_cast<double>(Pick(8));
        }
    }
    template <std::size_t K>
    Series Spans(std::size_t length, std::size_t bars, double const (&special)[K]) {
        Series out;
        for (std::size_t i = 0; i < length; ++i) {
            out.push_back(Span(bars, special));
        }
        return out;
    }

private:
    Engine random_;
};

// Runs `round(seed)` for the seeds 1 to `last` under a trace naming the seed,
// and stops after the first seed that fails: one fault, one input to read.
template <typename Round>
void ForEachSeed(unsigned last, Round&& round) {
    for (unsigned seed = 1; seed <= last; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        round(seed);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

}  // namespace random_inputs

#endif
