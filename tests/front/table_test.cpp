// The built-in name table: counts, kinds and a few lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "compiler/common.h"
#include "support/param_names.h"

namespace {

TEST(TableTest, OneInstance) { EXPECT_EQ(Table::Instance(), Table::Instance()); }

TEST(TableTest, Counts) {
    // Every name the language knows, by kind; the kinds are disjoint.
    const std::vector<std::pair<std::string, std::vector<int>>> draws = {
        {"DRAWBARLINE", {4}}, {"DRAWICON", {3, 4}}, {"DRAWKLINE", {4}},  {"DRAWKLINEEX", {5}},
        {"DRAWLINE", {4, 5}}, {"DRAWTEXT", {3, 4}}, {"DRAWNUMBER", {4}}, {"DRAWSL", {5}},
        {"PARTLINE2", {-1}},  {"PARTLINE", {2}},    {"POLYLINE", {2}},   {"STICKLINE", {5}},
        {"VERTLINE", {2}}};
    const std::vector<std::vector<std::string>> by_count = {
        {"C", "CLOSE", "L", "LOW", "H", "HIGH", "O", "OPEN", "V", "VOL", "BARSTATUS", "ISLASTBAR",
         "PERIOD", "BARPOS", "DATE", "DAY", "HOUR", "MINUTE", "MONTH", "TIME", "WEEKDAY", "YEAR"},
        {"ALIGNRIGHT", "BARSCOUNT", "BARSLAST", "BARSNEXT", "BARSSINCE", "CONST", "CURRBARSCOUNT",
         "LOWRANGE", "TOPRANGE", "TOTALBARSCOUNT", "ABS", "ASIN", "ACOS", "ATAN", "CEILING", "COS",
         "EXP", "FLOOR", "FRACPART", "INTPART", "LN", "LOG", "RAND", "REVERSE", "ROUND", "SGN",
         "SIGN", "SIN", "SQRT", "TAN", "LAST", "NOT"},
        {"ALTFILTER", "BACKSET", "BARSSINCEN", "COUNT", "COUNT2", "DMA", "DTPRICE", "EMA", "EMA2",
         "FILTER", "HHV", "HHVBARS", "HOD", "LLV", "LLVBARS", "LOD", "MA", "MEMA", "MULAR", "REF",
         "REFX", "SUM", "SUMBARS", "WMA", "ZTPRICE", "MAX", "MIN", "MOD", "POW", "ROUND2", "AVEDEV",
         "DEVSQ", "FORCAST", "SLOPE", "STD", "STDP", "VAR", "VARP", "ALL", "ANY", "CROSS",
         "DOWNNDAY", "EVERY", "EXIST", "UPNDAY", "VALUEWHEN"},
        {"SMA", "COVAR", "RELATE", "BETWEEN", "IF", "IFF", "IFN", "LONGCROSS", "NDAY", "RANGE",
         "COLORRGB", "SAR", "SARTURN"},
        {"FINDHIGH", "FINDHIGHBARS", "FINDLOW", "FINDLOWBARS"}};
    const std::vector<std::string> properties = {
        "COLORBLACK", "COLORBLUE", "COLORCYAN", "COLORGRAY", "COLORGREEN", "COLORMAGENTA",
        "COLORORANGE", "COLORPURPLE", "COLORRED", "COLORWHITE", "COLORYELLOW", "COLORSTICK",
        "LINETHICK1", "LINETHICK2", "LINETHICK3", "LINETHICK4", "LINETHICK5", "LINETHICK6",
        "LINETHICK7", "LINETHICK8", "LINETHICK9", "CIRCLEDOT", "CROSSDOT", "DOTLINE", "LINESTICK",
        "NODRAW", "POINTDOT", "STICK", "VOLSTICK"};

    Table* table = Table::Instance();
    std::size_t functions = 0;
    for (std::size_t count = 0; count < by_count.size(); ++count) {
        for (auto const& name : by_count[count]) {
            EXPECT_TRUE(table->IsFunction(name)) << name;
            EXPECT_FALSE(table->IsDraw(name)) << name;
            EXPECT_FALSE(table->IsStatic(name) || table->IsProperty(name)) << name;
            EXPECT_EQ(table->FunctionParamsCount(name), std::vector<int>{static_cast<int>(count)})
                << name;
            ++functions;
        }
    }
    for (auto const& draw : draws) {
        EXPECT_TRUE(table->IsFunction(draw.first)) << draw.first;
        EXPECT_TRUE(table->IsDraw(draw.first)) << draw.first;
        EXPECT_FALSE(table->IsStatic(draw.first) || table->IsProperty(draw.first)) << draw.first;
        EXPECT_EQ(table->FunctionParamsCount(draw.first), draw.second) << draw.first;
    }
    for (auto const& name : properties) {
        EXPECT_TRUE(table->IsProperty(name)) << name;
        EXPECT_FALSE(table->IsFunction(name) || table->IsStatic(name)) << name;
    }
    EXPECT_EQ(functions, 117u);
    EXPECT_EQ(draws.size(), 13u);
    EXPECT_EQ(properties.size(), 29u);
    for (std::string name : {"NULL", "DRAWNULL"}) {
        EXPECT_TRUE(table->IsStatic(name));
        EXPECT_FALSE(table->IsFunction(name) || table->IsProperty(name));
    }

    // The table holds nothing beyond these lists.
    std::set<std::string> listed;
    for (auto const& names : by_count) {
        listed.insert(names.begin(), names.end());
    }
    for (auto const& draw : draws) {
        listed.insert(draw.first);
    }
    for (std::string const& name : table->FunctionNames()) {
        EXPECT_EQ(listed.count(name), 1u) << "function " << name << " is not listed here";
    }
    EXPECT_EQ(table->FunctionNames().size(), listed.size());
    std::vector<std::string> sorted_properties = properties;
    std::sort(sorted_properties.begin(), sorted_properties.end());
    EXPECT_EQ(table->PropertyNames(), sorted_properties);
    EXPECT_EQ(table->StaticNames(), (std::vector<std::string>{"DRAWNULL", "NULL"}));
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

INSTANTIATE_TEST_SUITE_P(
    Names, TableParamsCount,
    testing::Values(CountCase{"DRAWICON", {3, 4}}, CountCase{"DRAWLINE", {4, 5}},
                    CountCase{"DRAWTEXT", {3, 4}}, CountCase{"PARTLINE2", {-1}},
                    CountCase{"STICKLINE", {5}}, CountCase{"C", {0}}, CountCase{"MA", {2}},
                    CountCase{"IF", {3}}, CountCase{"COLORRGB", {3}}, CountCase{"NULL", {}},
                    CountCase{"COLORRED", {}}, CountCase{"", {}}, CountCase{"ma", {}},
                    CountCase{"X", {}}),
    param_names::ByText<&CountCase::name>());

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
