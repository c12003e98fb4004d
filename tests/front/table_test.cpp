// The built-in name table: counts, kinds and a few lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compiler/common.h"
#include "support/param_names.h"

namespace {

// EXPECT_EQ on two pointers compares addresses, so a second call that built another table would
// fail here. The other tests each fetch their own pointer and rely on it being this same table.
TEST(TableTest, OneInstance) { EXPECT_EQ(Table::Instance(), Table::Instance()); }

// The functions are the rows' (tests/cases/core_names.cases runs each at its
// counts); what is written here is the rest of the table and the rule that
// the kinds are disjoint.
TEST(TableTest, KindsAreDisjoint) {
    const std::vector<std::string> properties = {
        "COLORBLACK", "COLORBLUE", "COLORCYAN", "COLORGRAY", "COLORGREEN", "COLORMAGENTA",
        "COLORORANGE", "COLORPURPLE", "COLORRED", "COLORWHITE", "COLORYELLOW", "COLORSTICK",
        "LINETHICK1", "LINETHICK2", "LINETHICK3", "LINETHICK4", "LINETHICK5", "LINETHICK6",
        "LINETHICK7", "LINETHICK8", "LINETHICK9", "CIRCLEDOT", "CROSSDOT", "DOTLINE", "LINESTICK",
        "NODRAW", "POINTDOT", "STICK", "VOLSTICK"};

    Table* table = Table::Instance();
    // Each IsDraw answer adds 0 or 1, so the sum is the number of drawing functions. Checking it
    // after the loop catches an IsDraw that answers false for every name, which the loop itself
    // would accept.
    std::size_t draws = 0;
    for (std::string const& name : table->FunctionNames()) {
        EXPECT_FALSE(table->IsStatic(name) || table->IsProperty(name)) << name;
        // An empty list of counts is the answer for a name that is not a function, so a listed
        // function must have at least one entry.
        EXPECT_FALSE(table->FunctionParamsCount(name).empty()) << name;
        draws += table->IsDraw(name);
    }
    EXPECT_GT(draws, 0u);
    for (auto const& name : properties) {
        EXPECT_TRUE(table->IsProperty(name)) << name;
        EXPECT_FALSE(table->IsFunction(name) || table->IsStatic(name)) << name;
    }
    std::vector<std::string> sorted_properties = properties;
    std::sort(sorted_properties.begin(), sorted_properties.end());
    // Whole vectors are compared, so PropertyNames() must be sorted, complete and free of
    // duplicates. A property added to the table must be added to the list above too, in any
    // position, because a sorted copy is used.
    EXPECT_EQ(table->PropertyNames(), sorted_properties);
    EXPECT_EQ(table->StaticNames(), (std::vector<std::string>{"DRAWNULL", "NULL"}));
    for (std::string name : {"NULL", "DRAWNULL"}) {
        EXPECT_FALSE(table->IsFunction(name) || table->IsProperty(name)) << name;
    }
}

struct CountCase {
    std::string name;
    std::vector<int> counts;
};

class TableParamsCount : public testing::TestWithParam<CountCase> {};

TEST_P(TableParamsCount, InStoredOrder) {
    EXPECT_EQ(Table::Instance()->FunctionParamsCount(GetParam().name), GetParam().counts)
        << GetParam().name;
}

// {0} and {} mean different things: "C" is a function stored with the count 0, while "NULL",
// "COLORRED", "ma" and the empty name have no counts because they are not functions. PARTLINE2
// stores the single entry -1 instead of a list of exact counts.
INSTANTIATE_TEST_SUITE_P(
    Names, TableParamsCount,
    testing::Values(CountCase{"DRAWICON", {3, 4}}, CountCase{"DRAWLINE", {4, 5}},
                    CountCase{"DRAWTEXT", {3, 4}}, CountCase{"PARTLINE2", {-1}},
                    CountCase{"STICKLINE", {5}}, CountCase{"C", {0}}, CountCase{"MA", {2}},
                    CountCase{"IF", {3}}, CountCase{"COLORRGB", {3}}, CountCase{"NULL", {}},
                    CountCase{"COLORRED", {}}, CountCase{"", {}}, CountCase{"ma", {}},
                    CountCase{"X", {}}),
    param_names::ByText<&CountCase::name>());

// Look-ups are exact: lower case does not match, and the trailing space in "MA " is not trimmed.
// COLORRED and COLORRGB share a prefix but are a property and a function, so the kind cannot be
// told from the start of the name.
TEST(TableTest, KindsAndCase) {
    Table* table = Table::Instance();
    EXPECT_TRUE(table->IsFunction("DRAWLINE"));
    EXPECT_TRUE(table->IsDraw("DRAWLINE"));
    EXPECT_TRUE(table->IsFunction("MA"));
    EXPECT_FALSE(table->IsDraw("MA"));
    EXPECT_FALSE(table->IsFunction("ma"));
    EXPECT_FALSE(table->IsStatic("null"));
    EXPECT_FALSE(table->IsProperty("colorred"));
    EXPECT_FALSE(table->IsFunction("NULL"));
    EXPECT_TRUE(table->IsStatic("NULL"));
    EXPECT_FALSE(table->IsFunction("COLORRED"));
    EXPECT_TRUE(table->IsProperty("COLORRED"));
    EXPECT_FALSE(table->IsProperty("COLORRGB"));
    EXPECT_TRUE(table->IsFunction("COLORRGB"));
    EXPECT_FALSE(table->IsFunction("MA "));
}

}  // namespace
