// The factory against the name table (both are made from the rows of
// compiler/functions.def, by two different expansions) and its lookups.
// What each name computes is held by the case files; the alias pairs, the
// allowed counts and that every name runs by tests/cases/core_names.cases.
#include "strategy/util/strategy_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "compiler/common.h"

namespace {

std::type_index TypeOf(Strategy const& made) { return typeid(made); }

std::unique_ptr<Strategy> Make(std::string const& name) {
    return std::unique_ptr<Strategy>(StrategyFactory::StrategyByName(name));
}

// Every entry's names are functions of the table, once each, and make an
// object; every function of the table is an entry's name.
TEST(StrategyFactoryTest, EntriesAreTheFunctionsOfTheNameTable) {
    std::vector<std::string> const functions = Table::Instance()->FunctionNames();
    std::set<std::string> const table(functions.begin(), functions.end());
    std::set<std::string> seen;
    for (StrategyFactory::EntryNames const& entry : StrategyFactory::Names()) {
        std::vector<std::string> names = {entry.name};
        if (!entry.alias.empty()) {
            names.push_back(entry.alias);
        }
        for (std::string const& name : names) {
            EXPECT_TRUE(seen.insert(name).second) << "two factory entries name " << name;
            EXPECT_EQ(table.count(name), 1u)
                << "factory entry " << entry.name << ": \"" << name
                << "\" is not a function of the name table";
            EXPECT_NE(Make(name), nullptr) << name;
        }
    }
    for (std::string const& name : table) {
        EXPECT_EQ(seen.count(name), 1u) << "the name table's " << name << " has no factory entry";
    }
}

// No two entries share a class (a row copied with its class left unchanged);
// EMA2 and WMA stay two classes.
TEST(StrategyFactoryTest, DistinctEntriesGiveDistinctClasses) {
    std::set<std::type_index> seen;
    for (StrategyFactory::EntryNames const& entry : StrategyFactory::Names()) {
        std::unique_ptr<Strategy> made = Make(entry.name);
        ASSERT_NE(made, nullptr) << entry.name;
        EXPECT_TRUE(seen.insert(TypeOf(*made)).second) << entry.name << " makes another entry's class";
    }
    std::unique_ptr<Strategy> ema2 = Make("EMA2");
    std::unique_ptr<Strategy> wma = Make("WMA");
    ASSERT_NE(ema2, nullptr);
    ASSERT_NE(wma, nullptr);
    EXPECT_NE(TypeOf(*ema2), TypeOf(*wma));
}

TEST(StrategyFactoryTest, UnknownNamesGiveNull) {
    for (const char* name : {"", "c", "close", "Close", "Ma", "ma", "MA ", " MA", "MA\n", "MAX2",
                             "NULL", "DRAWNULL", "COLORRED", "LINETHICK2", "EMA3", "IFFF"}) {
        EXPECT_EQ(Make(name), nullptr) << '"' << name << '"';
    }
    EXPECT_EQ(Make(std::string("MA\0", 3)), nullptr);
}

TEST(StrategyFactoryTest, EveryCallMakesANewObject) {
    std::unique_ptr<Strategy> a = Make("MA");
    std::unique_ptr<Strategy> b = Make("MA");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a.get(), b.get());
}

TEST(StrategyFactoryTest, Match) {
    std::string const name = "IFF";
    EXPECT_TRUE(StrategyFactory::match(name, {"IF", "IFF"}));
    EXPECT_FALSE(StrategyFactory::match(name, {"IF"}));
    EXPECT_FALSE(StrategyFactory::match(name, {}));
    EXPECT_FALSE(StrategyFactory::match("iff", {"IFF"}));
}

}  // namespace
