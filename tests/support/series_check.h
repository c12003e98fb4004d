// What the tests that call the built-in functions on series share: the
// no-value marker and the non-finite numbers, argument makers, one Exec by
// name, the window start of the series forms, and a bit-exact comparison of
// series that prints both on failure.
#ifndef FORMULA_TESTS_SUPPORT_SERIES_CHECK_H
#define FORMULA_TESTS_SUPPORT_SERIES_CHECK_H

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "strategy/util/strategy_factory.h"

namespace series_check {

using Series = std::vector<double>;

constexpr double M = -100000.0;  // the no-value marker
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

inline DataExt S(Series values) { return DataExt(std::move(values)); }
inline DataExt N(double number) { return DataExt(number); }
inline DataExt T(std::string text) { return DataExt(std::move(text)); }

// One Exec of the named function, the way the evaluator makes it.
inline DataExt Call(std::string const& name, std::vector<DataExt> args, Environment& env) {
    std::unique_ptr<Strategy> strategy(StrategyFactory::StrategyByName(name));
    if (!strategy) {
        ADD_FAILURE() << "no class for " << name;
        return DataExt();
    }
    return strategy->Exec(std::move(args), env, nullptr);
}

// A double as the series forms take a window start: truncated to int, and
// INT_MIN when NaN or out of the int range (x86's answer).
inline int WindowStart(double x) {
    return (x > -2147483649.0 && x < 2147483648.0) ? static_cast<int>(x) : INT_MIN;
}

// The values with every digit a double needs, for failure messages.
inline std::string Text(Series const& values) {
    std::ostringstream out;
    out.precision(17);
    out << "[";
    for (double value : values) {
        out << " " << value;
    }
    out << " ]";
    return out.str();
}

// Same bits, or both NaN.
inline bool Same(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

inline ::testing::AssertionResult SameSeries(Series const& actual, Series const& expected) {
    std::size_t bar = 0;
    while (bar < actual.size() && bar < expected.size() && Same(actual[bar], expected[bar])) {
        ++bar;
    }
    if (bar == actual.size() && bar == expected.size()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "first difference at bar " << bar << "\n  got "
                                         << Text(actual) << "\n  expected " << Text(expected);
}

}  // namespace series_check

#endif
