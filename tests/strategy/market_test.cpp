// Reading bar fields: short and long keys, empty and malformed texts, the
// series of the market functions and the single-bar readers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "strategy/market/close_strategy.h"
#include "strategy/market/high_strategy.h"
#include "strategy/market/low_strategy.h"
#include "strategy/market/open_strategy.h"
#include "strategy/market/volumn_strategy.h"
#include "strategy/util/strategy_factory.h"
#include "strategy/util/strategy_util.h"
#include "support/series_check.h"

namespace {

using series_check::M;

// The short key is read first, and the long key only when the short one is absent or empty. A text
// that is present but not a number still wins and reads as 0. Both readers must follow the same
// rule.
TEST(StrategyUtilTest, FieldReading) {
    struct Case {
        Environment::Row row;
        double value;
    };
    // Leading blanks are skipped and reading stops at the first character that is not part of the
    // number, so "12abc" gives 12. The marker M is itself the number -100000, so that text yields
    // a value equal to it.
    Case const cases[] = {
        {{{"c", "10.5"}}, 10.5},
        {{{"c", "12abc"}}, 12.0},
        {{{"c", "abc"}}, 0.0},
        {{{"c", "undefined"}}, 0.0},
        {{{"c", "  3"}}, 3.0},
        {{{"c", "-100000"}}, M},  // a text is read as written
        {{{"c", ""}, {"close", "7"}}, 7.0},
        {{{"close", "7"}}, 7.0},
        {{{"c", "5"}, {"close", "7"}}, 5.0},
        {{{"c", ""}}, 0.0},
        {{{"c", ""}, {"close", ""}}, 0.0},
        {{}, 0.0},
        {{{"c", "0"}, {"close", "7"}}, 0.0},  // "0" is not empty
    };
    for (Case const& c : cases) {
        EXPECT_EQ(BarStore::FieldValue(c.row, BarStore::kClose), c.value);
        EXPECT_EQ(CloseItem(c.row), c.value);
    }
}

// Row 0 uses the short keys. Row 1 uses the long ones, with an empty "o" that must give way to
// "open". Row 2 holds unreadable texts and lacks low, close and volume, so each price and the
// volume read as 0 there.
Environment::Rows SampleRows() {
    return {
        {{"o", "1"}, {"h", "4"}, {"l", "0.5"}, {"c", "2"}, {"v", "100"}, {"t", "0"}},
        {{"o", ""}, {"open", "11"}, {"high", "14"}, {"low", "9"}, {"close", "12"}, {"vol", "900"}},
        {{"o", "x"}, {"h", "undefined"}},
    };
}

TEST(StrategyUtilTest, PriceReaders) {
    Environment::Rows const rows = SampleRows();
    Environment::Rows const before = rows;
    struct Case {
        double (*read)(BarStore const&, std::uint64_t);
        double values[3];
    };
    Case const cases[] = {
        {StrategyUtil::Open, {1.0, 11.0, 0.0}},
        {StrategyUtil::High, {4.0, 14.0, 0.0}},
        {StrategyUtil::Low, {0.5, 9.0, 0.0}},
        {StrategyUtil::Close, {2.0, 12.0, 0.0}},
    };
    for (Case const& c : cases) {
        for (std::uint64_t i = 0; i < 3; ++i) {
            EXPECT_EQ(c.read(rows, i), c.values[i]) << i;
        }
        // A row that does not exist gives the marker, unlike a field missing from an existing row,
        // which gives 0.
        EXPECT_EQ(c.read(rows, 3), M);
        // The largest index catches a bounds test written as i + 1 <= size, where i + 1 would wrap
        // to 0 and pass.
        EXPECT_EQ(c.read(rows, ~std::uint64_t{0}), M);
        EXPECT_EQ(c.read({}, 0), M);
    }
    EXPECT_EQ(rows, before);  // no keys added
}

// Short and long names must give the same series, one value per row. All the names share one env,
// so a change made to the rows by one call would reach the calls after it.
TEST(MarketStrategyTest, SeriesOfEveryRow) {
    Environment env;
    env.rows = SampleRows();
    BarStore const before = env.rows;
    struct Case {
        const char* name;
        std::vector<double> values;
    };
    Case const cases[] = {
        {"C", {2.0, 12.0, 0.0}},      {"CLOSE", {2.0, 12.0, 0.0}}, {"O", {1.0, 11.0, 0.0}},
        {"OPEN", {1.0, 11.0, 0.0}},   {"H", {4.0, 14.0, 0.0}},     {"HIGH", {4.0, 14.0, 0.0}},
        {"L", {0.5, 9.0, 0.0}},       {"LOW", {0.5, 9.0, 0.0}},    {"VOL", {100.0, 900.0, 0.0}},
        {"V", {100.0, 900.0, 0.0}},
    };
    for (Case const& c : cases) {
        // The factory's result is owned here, and the null check below ends the test before the
        // pointer is used.
        std::unique_ptr<Strategy> s(StrategyFactory::StrategyByName(c.name));
        ASSERT_NE(s, nullptr);
        DataExt const out = s->Exec({}, env, nullptr);
        EXPECT_TRUE(out.isListType());
        EXPECT_EQ(out.getRawData(), c.values) << c.name;

        // With no rows the answer is an empty series, not a marker as from the single-bar readers.
        Environment empty;
        EXPECT_TRUE(s->Exec({}, empty, nullptr).getRawData().empty()) << c.name;
    }
    EXPECT_EQ(env.rows, before);
}

// The item readers take one row instead of a store and an index, so they have no case past the
// end. Row 1 reaches them through the long keys, row 0 through the short one.
TEST(MarketStrategyTest, WorkersAndItems) {
    Environment::Rows const rows = SampleRows();
    EXPECT_EQ(Close(rows).getRawData(), (std::vector<double>{2.0, 12.0, 0.0}));
    EXPECT_EQ(Volumn(rows).getRawData(), (std::vector<double>{100.0, 900.0, 0.0}));
    EXPECT_EQ(OpenItem(rows[1]), 11.0);
    EXPECT_EQ(HighItem(rows[1]), 14.0);
    EXPECT_EQ(LowItem(rows[0]), 0.5);
    EXPECT_EQ(VolumnItem(rows[1]), 900.0);
}

}  // namespace
