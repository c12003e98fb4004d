// What the plain walks share: the series type, the no-value marker, the
// first valid bar and the window start of the series forms. Plain C++ with
// no test framework, so the benchmarks can time the same walks the
// differential tests check the fast forms against.
#ifndef FORMULA_TESTS_SUPPORT_WALKS_SERIES_H
#define FORMULA_TESTS_SUPPORT_WALKS_SERIES_H

#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace walks {

using Series = std::vector<double>;

constexpr double M = -100000.0;  // the no-value marker
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The first bar of x[0, length) that is not the marker; `length` when none is.
inline std::size_t FirstValid(Series const& x, std::size_t length) {
    std::size_t first = 0;
    while (first < length && x[first] == M) {
        ++first;
    }
    return first;
}

// A double as the series forms take a window start: truncated to int, and
// INT_MIN when NaN or out of the int range (x86's answer).
inline int WindowStart(double x) {
    return (x > -2147483649.0 && x < 2147483648.0) ? static_cast<int>(x) : INT_MIN;
}

// The first bar of the series-form window of bar i with period n: the start
// i - n + 1 as WindowStart takes it, raised to `first`.
inline std::int64_t WindowBegin(std::size_t i, double n, std::int64_t first) {
    std::int64_t const start = WindowStart(static_cast<double>(i) - n + 1.0);
    return start > first ? start : first;
}

}  // namespace walks

#endif
