// The bar store: text rows read once into columns, the time marks, and the
// changes the binding makes in place.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "compiler/bar_store.h"

namespace {


std::vector<double> Closes(BarStore const& bars) { return bars.Column(BarStore::kClose); }

BarStore Closing(std::vector<double> const& closes) {
    BarStore bars;
    for (double c : closes) {
        double const values[BarStore::kFieldCount] = {c, 0, 0, 0, 0, 0};
        double const* const columns[BarStore::kFieldCount] = {&values[0], &values[1], &values[2],
                                                              &values[3], &values[4], &values[5]};
        bars.AppendColumns(columns, 1);
    }
    return bars;
}

TEST(BarStoreTest, TextRowsAreReadOnce) {
    struct Case {
        BarStore::Row row;
        double values[BarStore::kFieldCount];  // c o h l t v
        bool has_time;
    };
    Case const cases[] = {
        {{{"c", "10.5"}, {"o", "10"}, {"h", "11"}, {"l", "9"}, {"t", "1609459200000"}, {"v", "1000"}},
         {10.5, 10, 11, 9, 1609459200000.0, 1000},
         true},
        {{{"c", ""}, {"close", "7"}, {"o", ""}, {"open", "6"}, {"h", ""}, {"high", "8"}, {"l", ""},
          {"low", "5"}, {"v", ""}, {"vol", "9"}},
         {7, 6, 8, 5, 0, 9},
         false},
        // Time has no long key; "undefined" is a time text, reading as 0.
        {{{"t", ""}, {"time", "5"}}, {0, 0, 0, 0, 0, 0}, false},
        {{{"t", "undefined"}}, {0, 0, 0, 0, 0, 0}, true},
        {{{"t", "0"}, {"c", "12abc"}, {"v", "abc"}}, {12, 0, 0, 0, 0, 0}, true},
        {{}, {0, 0, 0, 0, 0, 0}, false},
    };
    for (Case const& c : cases) {
        BarStore const bars(BarStore::Rows{c.row});
        ASSERT_EQ(bars.size(), 1u);
        for (int f = 0; f < BarStore::kFieldCount; ++f) {
            EXPECT_EQ(bars.Value(static_cast<BarStore::Field>(f), 0), c.values[f]) << f;
        }
        EXPECT_EQ(bars.HasTime(0), c.has_time);
    }
}

TEST(BarStoreTest, ChangesInPlace) {
    struct Case {
        const char* label;
        void (*act)(BarStore&);
        std::vector<double> closes;
    };
    Case const cases[] = {
        {"append at the back", [](BarStore& b) { b.Append(Closing({8, 9}), false); }, {1, 2, 8, 9}},
        {"append in front", [](BarStore& b) { b.Append(Closing({8, 9}), true); }, {8, 9, 1, 2}},
        {"append itself", [](BarStore& b) { b.Append(b, false); }, {1, 2, 1, 2}},
        {"append itself in front", [](BarStore& b) { b.Append(b, true); }, {1, 2, 1, 2}},
        {"append nothing", [](BarStore& b) { b.Append(BarStore(), true); }, {1, 2}},
        {"replace the last", [](BarStore& b) { b.ReplaceLast(Closing({8, 9})); }, {1, 8}},
        {"replace with nothing", [](BarStore& b) { b.ReplaceLast(BarStore()); }, {1, 2}},
        {"replace on no bars", [](BarStore& b) { b.clear(); b.ReplaceLast(Closing({8})); }, {8}},
        {"many single appends", [](BarStore& b) {
             for (int k = 0; k < 1000; ++k) b.Append(Closing({3}), false);
             b.resize(3);
         }, {1, 2, 3}},
    };
    for (Case const& c : cases) {
        BarStore bars = Closing({1, 2});
        c.act(bars);
        EXPECT_EQ(Closes(bars), c.closes) << c.label;
        for (int f = 0; f < BarStore::kFieldCount; ++f) {
            EXPECT_EQ(bars.Column(static_cast<BarStore::Field>(f)).size(), bars.size()) << c.label;
        }
    }
}

TEST(BarStoreTest, EqualityComparesBits) {
    EXPECT_EQ(Closing({1, std::nan("")}), Closing({1, std::nan("")}));
    EXPECT_NE(Closing({0.0}), Closing({-0.0}));
    EXPECT_NE(Closing({1}), Closing({1, 1}));
    BarStore timed = Closing({1});
    timed.SetHasTime(0, false);
    EXPECT_NE(timed, Closing({1}));
}

}  // namespace
