// What the tests that call the built-in functions on series share: the
// no-value marker, the non-finite numbers, the window start of the series
// forms and the first valid bar (all from the plain walks), argument makers,
// bar rows, one Exec by name, a table of Exec cases, and a bit-exact
// comparison of series that prints both on failure.
#ifndef FORMULA_TESTS_SUPPORT_SERIES_CHECK_H
#define FORMULA_TESTS_SUPPORT_SERIES_CHECK_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "strategy/util/exec_by_name.h"
#include "strategy/util/strategy_factory.h"
#include "support/walks/series.h"

namespace series_check {

using walks::FirstValid;
using walks::kInf;
using walks::kNan;
using walks::M;  // the no-value marker
using walks::Series;
using walks::WindowStart;

inline DataExt S(Series values) { return DataExt(std::move(values)); }
inline DataExt N(double number) { return DataExt(number); }
inline DataExt T(std::string text) { return DataExt(std::move(text)); }
// A drawing, an argument kind no worker can use as a number or series.
inline DataExt D() { return DataExt(DrawEntry("DRAWTEXT", std::vector<DrawPositionEntry>{}, std::string("x"))); }

// `count` bar rows, each a copy of `row`: what a number argument is widened to.
inline Environment Bars(std::size_t count, Environment::Row const& row = {{"c", "1"}}) {
    Environment env;
    env.rows = BarStore(Environment::Rows(count, row));
    return env;
}

// One Exec of the named function, the way the evaluator makes it; too few
// arguments for the name table give the empty value.
inline DataExt Call(std::string const& name, std::vector<DataExt> args, Environment& env) {
    if (std::unique_ptr<Strategy>(StrategyFactory::StrategyByName(name)) == nullptr) {
        ADD_FAILURE() << "no class for " << name;
        return DataExt();
    }
    return ExecByName(name, std::move(args), env);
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

// The call must give a series with the bits of `expected`.
inline void ExpectSeries(std::string const& name, std::vector<DataExt> args, Environment& env,
                         Series const& expected) {
    DataExt const result = Call(name, std::move(args), env);
    EXPECT_TRUE(result.isListType());
    EXPECT_TRUE(SameSeries(result.getRawData(), expected));
}

// One row of a table of Exec calls: what it shows, the function, its
// arguments and the series it must give.
struct ExecCase {
    const char* what;
    const char* name;
    std::vector<DataExt> args;
    Series expected;
};

inline void RunAll(std::vector<ExecCase> const& cases, Environment& env) {
    for (ExecCase const& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.what);
        ExpectSeries(c.name, c.args, env, c.expected);
    }
}

}  // namespace series_check

#endif
