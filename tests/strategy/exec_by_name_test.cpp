// ExecByName, the way tests reach a function without the evaluator: it holds
// a direct call to the least count the name table admits (the odd-count rule
// of PARTLINE2 included) and passes longer lists, admitted or not, to Exec.
#include "strategy/util/exec_by_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/series_check.h"

namespace {

using series_check::Bars;
using series_check::N;
using series_check::S;
using series_check::T;

std::string Kind(DataExt const& value) {
    if (value.getType() == 3) return "drawing";
    if (value.getType() != 0) return "other";
    return value.getRawData().empty() ? "empty" : "series";
}

TEST(ExecByNameTest, LeastCountOfTheNameTable) {
    struct Case {
        char const* what;
        char const* name;
        std::vector<DataExt> args;
        char const* kind;
    };
    DataExt const x = S({1, 2, 3});
    Case const cases[] = {
        {"no such function", "NOSUCH", {x}, "empty"},
        {"no arguments admitted", "C", {}, "series"},
        {"one short", "MA", {x}, "empty"},
        {"the count", "MA", {x, N(2)}, "series"},
        {"one more than admitted", "MA", {x, N(2), N(9)}, "series"},
        {"price alone, below any odd count from 3", "PARTLINE2", {x}, "empty"},
        {"a lone condition", "PARTLINE2", {x, x}, "empty"},
        {"one pair", "PARTLINE2", {x, x, T("A")}, "drawing"},
        {"an even count above the least", "PARTLINE2", {x, x, T("A"), x}, "drawing"},
        {"optional offset left out", "DRAWTEXT", {x, x, T("A")}, "drawing"},
        {"optional expansion left out", "DRAWLINE", {x, x, x, x}, "drawing"},
    };
    Environment env = Bars(3);
    for (Case const& c : cases) {
        EXPECT_EQ(Kind(ExecByName(c.name, c.args, env)), c.kind) << c.name << ": " << c.what;
    }
}

}  // namespace
