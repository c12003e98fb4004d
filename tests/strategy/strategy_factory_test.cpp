// The factory's entries held to the name table and to this file's own
// expectations: one row per entry, its names and the class it must make.
#include "strategy/util/strategy_factory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "compiler/common.h"
#include "compiler/compiler.h"
#include "strategy/draw/colorrgb_strategy.h"
#include "strategy/draw/drawbarline_strategy.h"
#include "strategy/draw/drawicon_strategy.h"
#include "strategy/draw/drawkline_strategy.h"
#include "strategy/draw/drawklineex_strategy.h"
#include "strategy/draw/drawline_strategy.h"
#include "strategy/draw/drawnumber_strategy.h"
#include "strategy/draw/drawsl_strategy.h"
#include "strategy/draw/drawtext_strategy.h"
#include "strategy/draw/partline2_strategy.h"
#include "strategy/draw/partline_strategy.h"
#include "strategy/draw/polyline_strategy.h"
#include "strategy/draw/stickline_strategy.h"
#include "strategy/draw/vertline_strategy.h"
#include "strategy/index/sar_strategy.h"
#include "strategy/index/sarturn_strategy.h"
#include "strategy/logic/between_strategy.h"
#include "strategy/logic/cross_strategy.h"
#include "strategy/logic/downnday_strategy.h"
#include "strategy/logic/every_strategy.h"
#include "strategy/logic/exist_strategy.h"
#include "strategy/logic/if_strategy.h"
#include "strategy/logic/ifn_strategy.h"
#include "strategy/logic/last_strategy.h"
#include "strategy/logic/longcross_strategy.h"
#include "strategy/logic/nday_strategy.h"
#include "strategy/logic/not_strategy.h"
#include "strategy/logic/range_strategy.h"
#include "strategy/logic/upnday_strategy.h"
#include "strategy/logic/valuewhen_strategy.h"
#include "strategy/market/close_strategy.h"
#include "strategy/market/high_strategy.h"
#include "strategy/market/low_strategy.h"
#include "strategy/market/open_strategy.h"
#include "strategy/market/volumn_strategy.h"
#include "strategy/math/abs_strategy.h"
#include "strategy/math/acos_strategy.h"
#include "strategy/math/asin_strategy.h"
#include "strategy/math/atan_strategy.h"
#include "strategy/math/ceiling_strategy.h"
#include "strategy/math/cos_strategy.h"
#include "strategy/math/exp_strategy.h"
#include "strategy/math/floor_strategy.h"
#include "strategy/math/fracpart_strategy.h"
#include "strategy/math/intpart_strategy.h"
#include "strategy/math/ln_strategy.h"
#include "strategy/math/log_strategy.h"
#include "strategy/math/max_strategy.h"
#include "strategy/math/min_strategy.h"
#include "strategy/math/mod_strategy.h"
#include "strategy/math/pow_strategy.h"
#include "strategy/math/rand_strategy.h"
#include "strategy/math/reverse_strategy.h"
#include "strategy/math/round2_strategy.h"
#include "strategy/math/round_strategy.h"
#include "strategy/math/sign_strategy.h"
#include "strategy/math/sin_strategy.h"
#include "strategy/math/sqrt_strategy.h"
#include "strategy/math/tan_strategy.h"
#include "strategy/reference/alignright_strategy.h"
#include "strategy/reference/altfilter_strategy.h"
#include "strategy/reference/backset_strategy.h"
#include "strategy/reference/barscount_strategy.h"
#include "strategy/reference/barslast_strategy.h"
#include "strategy/reference/barsnext_strategy.h"
#include "strategy/reference/barssince_strategy.h"
#include "strategy/reference/barssincen_strategy.h"
#include "strategy/reference/barstatus_strategy.h"
#include "strategy/reference/const_strategy.h"
#include "strategy/reference/count_strategy.h"
#include "strategy/reference/currbarscount_strategy.h"
#include "strategy/reference/dma_strategy.h"
#include "strategy/reference/dtprice_strategy.h"
#include "strategy/reference/ema2_strategy.h"
#include "strategy/reference/ema_strategy.h"
#include "strategy/reference/filter_strategy.h"
#include "strategy/reference/findhigh_strategy.h"
#include "strategy/reference/findhighbars_strategy.h"
#include "strategy/reference/findlow_strategy.h"
#include "strategy/reference/findlowbars_strategy.h"
#include "strategy/reference/hhv_strategy.h"
#include "strategy/reference/hhvbars_strategy.h"
#include "strategy/reference/hod_strategy.h"
#include "strategy/reference/islastbar_strategy.h"
#include "strategy/reference/llv_strategy.h"
#include "strategy/reference/llvbars_strategy.h"
#include "strategy/reference/lod_strategy.h"
#include "strategy/reference/lowrange_strategy.h"
#include "strategy/reference/ma_strategy.h"
#include "strategy/reference/mema_strategy.h"
#include "strategy/reference/mular_strategy.h"
#include "strategy/reference/ref_strategy.h"
#include "strategy/reference/refx_strategy.h"
#include "strategy/reference/sma_strategy.h"
#include "strategy/reference/sum_strategy.h"
#include "strategy/reference/sumbars_strategy.h"
#include "strategy/reference/toprange_strategy.h"
#include "strategy/reference/totalbarscount_strategy.h"
#include "strategy/reference/wma_strategy.h"
#include "strategy/reference/ztprice_strategy.h"
#include "strategy/statistics/avedev_strategy.h"
#include "strategy/statistics/covar_strategy.h"
#include "strategy/statistics/devsq_strategy.h"
#include "strategy/statistics/forcast_strategy.h"
#include "strategy/statistics/relate_strategy.h"
#include "strategy/statistics/slope_strategy.h"
#include "strategy/statistics/std_strategy.h"
#include "strategy/statistics/stdp_strategy.h"
#include "strategy/statistics/var_strategy.h"
#include "strategy/statistics/varp_strategy.h"
#include "strategy/time/barpos_strategy.h"
#include "strategy/time/date_strategy.h"
#include "strategy/time/day_strategy.h"
#include "strategy/time/hour_strategy.h"
#include "strategy/time/minute_strategy.h"
#include "strategy/time/month_strategy.h"
#include "strategy/time/period_strategy.h"
#include "strategy/time/time_strategy.h"
#include "strategy/time/weekday_strategy.h"
#include "strategy/time/year_strategy.h"
#include "support/error_json.h"

namespace {

std::type_index TypeOf(Strategy const& made) { return typeid(made); }

std::unique_ptr<Strategy> Make(std::string const& name) {
    return std::unique_ptr<Strategy>(StrategyFactory::StrategyByName(name));
}

// One factory entry as this test expects it.
struct Row {
    const char* name;
    const char* alias;           // nullptr: the entry has one name
    std::type_info const* type;  // kPending: not built, both names give null
};
std::type_info const* const kPending = nullptr;

// Kept by hand, never read from the factory. When a function is built, turn
// its kPending into &typeid(TheClass) (and include its header above).
const Row kRows[] = {
    {"C", "CLOSE", &typeid(CloseStrategy)},
    {"O", "OPEN", &typeid(OpenStrategy)},
    {"L", "LOW", &typeid(LowStrategy)},
    {"H", "HIGH", &typeid(HighStrategy)},
    {"VOL", "V", &typeid(VolumnStrategy)},
    {"ALIGNRIGHT", nullptr, &typeid(AlignRightStrategy)},
    {"ALTFILTER", nullptr, &typeid(AltFilterStrategy)},
    {"BACKSET", nullptr, &typeid(BackSetStrategy)},
    {"BARSCOUNT", nullptr, &typeid(BarsCountStrategy)},
    {"BARSLAST", nullptr, &typeid(BarsLastStrategy)},
    {"BARSNEXT", nullptr, &typeid(BarsNextStrategy)},
    {"BARSSINCE", nullptr, &typeid(BarsSinceStrategy)},
    {"BARSSINCEN", nullptr, &typeid(BarsSinceNStrategy)},
    {"BARSTATUS", nullptr, &typeid(BarStatusStrategy)},
    {"CONST", nullptr, &typeid(ConstStrategy)},
    {"COUNT2", "COUNT", &typeid(CountStrategy)},
    {"CURRBARSCOUNT", nullptr, &typeid(CurrBarsCountStrategy)},
    {"DMA", nullptr, &typeid(DmaStrategy)},
    {"DTPRICE", nullptr, &typeid(DtPriceStrategy)},
    {"EMA", nullptr, &typeid(EmaStrategy)},
    {"EMA2", nullptr, &typeid(Ema2Strategy)},
    {"FILTER", nullptr, &typeid(FilterStrategy)},
    {"FINDHIGH", nullptr, &typeid(FindHighStrategy)},
    {"FINDHIGHBARS", nullptr, &typeid(FindHighBarsStrategy)},
    {"FINDLOW", nullptr, &typeid(FindLowStrategy)},
    {"FINDLOWBARS", nullptr, &typeid(FindLowBarsStrategy)},
    {"HHV", nullptr, &typeid(HhvStrategy)},
    {"HHVBARS", nullptr, &typeid(HhvBarsStrategy)},
    {"HOD", nullptr, &typeid(HodStrategy)},
    {"ISLASTBAR", nullptr, &typeid(IsLastBarStrategy)},
    {"LLV", nullptr, &typeid(LlvStrategy)},
    {"LLVBARS", nullptr, &typeid(LlvBarsStrategy)},
    {"LOD", nullptr, &typeid(LodStrategy)},
    {"LOWRANGE", nullptr, &typeid(LowRangeStrategy)},
    {"MA", nullptr, &typeid(MaStrategy)},
    {"MEMA", nullptr, &typeid(MemaStrategy)},
    {"MULAR", nullptr, &typeid(MularStrategy)},
    {"REF", nullptr, &typeid(RefStrategy)},
    {"REFX", nullptr, &typeid(RefxStrategy)},
    {"SMA", nullptr, &typeid(SmaStrategy)},
    {"SUM", nullptr, &typeid(SumStrategy)},
    {"SUMBARS", nullptr, &typeid(SumBarsStrategy)},
    {"TOPRANGE", nullptr, &typeid(TopRangeStrategy)},
    {"TOTALBARSCOUNT", nullptr, &typeid(TotalBarsCountStrategy)},
    {"WMA", nullptr, &typeid(WmaStrategy)},
    {"ZTPRICE", nullptr, &typeid(ZtPriceStrategy)},
    {"SIN", nullptr, &typeid(SinStrategy)},
    {"COS", nullptr, &typeid(CosStrategy)},
    {"TAN", nullptr, &typeid(TanStrategy)},
    {"ASIN", nullptr, &typeid(ASinStrategy)},
    {"ACOS", nullptr, &typeid(ACosStrategy)},
    {"ATAN", nullptr, &typeid(ATanStrategy)},
    {"EXP", nullptr, &typeid(ExpStrategy)},
    {"LN", nullptr, &typeid(LnStrategy)},
    {"LOG", nullptr, &typeid(LogStrategy)},
    {"SQRT", nullptr, &typeid(SqrtStrategy)},
    {"POW", nullptr, &typeid(PowStrategy)},
    {"CEILING", nullptr, &typeid(CeilingStrategy)},
    {"FLOOR", nullptr, &typeid(FloorStrategy)},
    {"INTPART", nullptr, &typeid(IntPartStrategy)},
    {"FRACPART", nullptr, &typeid(FracPartStrategy)},
    {"ROUND", nullptr, &typeid(RoundStrategy)},
    {"ROUND2", nullptr, &typeid(Round2Strategy)},
    {"SIGN", "SGN", &typeid(SignStrategy)},
    {"MOD", nullptr, &typeid(ModStrategy)},
    {"RAND", nullptr, &typeid(RandStrategy)},
    {"MAX", nullptr, &typeid(MaxStrategy)},
    {"MIN", nullptr, &typeid(MinStrategy)},
    {"ABS", nullptr, &typeid(AbsStrategy)},
    {"REVERSE", nullptr, &typeid(ReverseStrategy)},
    {"BARPOS", nullptr, &typeid(BarPosStrategy)},
    {"PERIOD", nullptr, &typeid(PeriodStrategy)},
    {"DATE", nullptr, &typeid(DateStrategy)},
    {"TIME", nullptr, &typeid(TimeStrategy)},
    {"YEAR", nullptr, &typeid(YearStrategy)},
    {"MONTH", nullptr, &typeid(MonthStrategy)},
    {"WEEKDAY", nullptr, &typeid(WeekdayStrategy)},
    {"DAY", nullptr, &typeid(DayStrategy)},
    {"HOUR", nullptr, &typeid(HourStrategy)},
    {"MINUTE", nullptr, &typeid(MinuteStrategy)},
    {"AVEDEV", nullptr, &typeid(AveDevStrategy)},
    {"DEVSQ", nullptr, &typeid(DevSqStrategy)},
    {"FORCAST", nullptr, &typeid(ForcastStrategy)},
    {"VAR", nullptr, &typeid(VarStrategy)},
    {"VARP", nullptr, &typeid(VarpStrategy)},
    {"COVAR", nullptr, &typeid(CovarStrategy)},
    {"RELATE", nullptr, &typeid(RelateStrategy)},
    {"SLOPE", nullptr, &typeid(SlopeStrategy)},
    {"STD", nullptr, &typeid(StdStrategy)},
    {"STDP", nullptr, &typeid(StdpStrategy)},
    {"BETWEEN", nullptr, &typeid(BetweenStrategy)},
    {"CROSS", nullptr, &typeid(CrossStrategy)},
    {"VALUEWHEN", nullptr, &typeid(ValueWhenStrategy)},
    {"RANGE", nullptr, &typeid(RangeStrategy)},
    {"LONGCROSS", nullptr, &typeid(LongCrossStrategy)},
    {"UPNDAY", nullptr, &typeid(UpNDayStrategy)},
    {"DOWNNDAY", nullptr, &typeid(DownNDayStrategy)},
    {"NDAY", nullptr, &typeid(NDayStrategy)},
    {"EXIST", "ANY", &typeid(ExistStrategy)},
    {"EVERY", "ALL", &typeid(EveryStrategy)},
    {"LAST", nullptr, &typeid(LastStrategy)},
    {"NOT", nullptr, &typeid(NotStrategy)},
    {"IF", "IFF", &typeid(IfStrategy)},
    {"IFN", nullptr, &typeid(IfnStrategy)},
    {"SAR", nullptr, &typeid(SarStrategy)},
    {"SARTURN", nullptr, &typeid(SarTurnStrategy)},
    {"COLORRGB", nullptr, &typeid(ColorrgbStrategy)},
    {"DRAWBARLINE", nullptr, &typeid(DrawBarLineStrategy)},
    {"DRAWICON", nullptr, &typeid(DrawIconStrategy)},
    {"DRAWKLINE", nullptr, &typeid(DrawKLineStrategy)},
    {"DRAWKLINEEX", nullptr, &typeid(DrawKLineExStrategy)},
    {"DRAWLINE", nullptr, &typeid(DrawLineStrategy)},
    {"DRAWNUMBER", nullptr, &typeid(DrawNumberStrategy)},
    {"DRAWSL", nullptr, &typeid(DrawSLStrategy)},
    {"DRAWTEXT", nullptr, &typeid(DrawTextStrategy)},
    {"PARTLINE", nullptr, &typeid(PartLineStrategy)},
    {"PARTLINE2", nullptr, &typeid(PartLine2Strategy)},
    {"POLYLINE", nullptr, &typeid(PolyLineStrategy)},
    {"STICKLINE", nullptr, &typeid(StickLineStrategy)},
    {"VERTLINE", nullptr, &typeid(VertLineStrategy)},
};

std::string Label(Row const& row) {
    std::string text = std::string("{\"") + row.name + "\", ";
    text += row.alias != nullptr ? std::string("\"") + row.alias + "\"" : std::string("nullptr");
    return text + "}";
}

// Each name of the rows, mapped to its row.
std::map<std::string, Row const*> RowsByName() {
    std::map<std::string, Row const*> names;
    for (Row const& row : kRows) {
        EXPECT_TRUE(names.emplace(row.name, &row).second) << "two rows name " << row.name;
        if (row.alias != nullptr) {
            EXPECT_TRUE(names.emplace(row.alias, &row).second) << "two rows name " << row.alias;
        }
    }
    return names;
}

std::vector<std::string> NamesOf(Row const& row) {
    std::vector<std::string> names = {row.name};
    if (row.alias != nullptr) {
        names.push_back(row.alias);
    }
    return names;
}

std::set<std::string> TableFunctions() {
    std::vector<std::string> const names = Table::Instance()->FunctionNames();
    return std::set<std::string>(names.begin(), names.end());
}

TEST(StrategyFactoryTest, RowsAreTheFunctionsOfTheNameTable) {
    std::map<std::string, Row const*> const rows = RowsByName();
    std::set<std::string> const table = TableFunctions();
    for (auto const& entry : rows) {
        EXPECT_EQ(table.count(entry.first), 1u)
            << entry.first << " (row " << Label(*entry.second)
            << " of kRows) is not a function of the name table";
    }
    for (std::string const& name : table) {
        EXPECT_EQ(rows.count(name), 1u) << "the name table's " << name << " has no row in kRows";
    }
    EXPECT_EQ(table.size(), 130u);
}

// Misspelled, missing and extra entries of the factory, in either direction.
TEST(StrategyFactoryTest, EntriesAreTheFunctionsOfTheNameTable) {
    std::set<std::string> const table = TableFunctions();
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
        }
    }
    for (std::string const& name : table) {
        EXPECT_EQ(seen.count(name), 1u) << "the name table's " << name << " has no factory entry";
    }
}

// The factory pairs each name with the alias the rows give it.
TEST(StrategyFactoryTest, EntriesPairTheNamesOfTheRows) {
    std::map<std::string, Row const*> const rows = RowsByName();
    std::set<std::string> entries;
    for (StrategyFactory::EntryNames const& entry : StrategyFactory::Names()) {
        entries.insert(entry.name);
        auto it = rows.find(entry.name);
        if (it == rows.end()) {
            ADD_FAILURE() << "factory entry " << entry.name << " has no row in kRows";
            continue;
        }
        Row const& row = *it->second;
        EXPECT_EQ(entry.name, row.name) << "factory entry " << entry.name << " against row "
                                        << Label(row);
        EXPECT_EQ(entry.alias, row.alias != nullptr ? row.alias : "")
            << "factory entry " << entry.name << " against row " << Label(row);
    }
    for (Row const& row : kRows) {
        EXPECT_EQ(entries.count(row.name), 1u) << "row " << Label(row) << " has no factory entry";
    }
}

// Each name makes an object of its row's class, or null while pending; an
// alias makes the same class as its name.
TEST(StrategyFactoryTest, NamesMakeTheClassesOfTheirRows) {
    for (Row const& row : kRows) {
        for (std::string const& name : NamesOf(row)) {
            std::unique_ptr<Strategy> made = Make(name);
            if (row.type == nullptr) {
                EXPECT_EQ(made, nullptr)
                    << name << " makes " << TypeOf(*made).name() << ": in kRows, change "
                    << Label(row) << "'s kPending to &typeid(<its class>)";
            } else if (made == nullptr) {
                ADD_FAILURE() << name << " gives null, but row " << Label(row)
                              << " of kRows expects " << row.type->name();
            } else {
                EXPECT_EQ(TypeOf(*made), std::type_index(*row.type))
                    << name << " makes " << TypeOf(*made).name() << ", but row " << Label(row)
                    << " of kRows expects " << row.type->name();
            }
        }
    }
}

// Through the whole compiler, a call of a name whose class is not built yet
// ends the run with 10002 naming the function (earlier outputs dropped); a
// built one never does.
TEST(StrategyFactoryTest, UnbuiltNamesEndTheRunWith10002) {
    std::vector<std::map<std::string, std::string>> const rows = {
        {{"o", "1"}, {"h", "2"}, {"l", "0.5"}, {"c", "1.5"}, {"v", "10"}, {"t", "1500000000000"}},
        {{"o", "2"}, {"h", "3"}, {"l", "1.5"}, {"c", "2.5"}, {"v", "20"}, {"t", "1500000060000"}},
    };
    for (Row const& row : kRows) {
        for (std::string const& name : NamesOf(row)) {
            std::vector<int> const counts = Table::Instance()->FunctionParamsCount(name);
            ASSERT_FALSE(counts.empty()) << name;
            int const arguments = counts[0] == -1 ? 3 : counts[0];
            std::string call = name;
            for (int i = 0; i < arguments; ++i) {
                call += i == 0 ? "(C" : ",C";
            }
            if (arguments > 0) {
                call += ")";
            }
            Compiler compiler("A: C; X: " + call + ";");
            compiler.Data(rows);
            ASSERT_EQ(compiler.Compile(), "") << call;
            std::string const text = compiler.Run();
            if (row.type == nullptr) {
                EXPECT_EQ(text, error_json::ErrorJson(0, 0, 10002, name));
            } else {
                EXPECT_EQ(text.rfind("{\"out_vars\":[{\"name\":\"A\"", 0), 0u)
                    << call << ": " << text;
            }
        }
    }
}

// No two entries share a class; EMA2 and WMA stay two classes.
TEST(StrategyFactoryTest, DistinctEntriesGiveDistinctClasses) {
    std::set<std::type_index> seen;
    for (Row const& row : kRows) {
        std::unique_ptr<Strategy> made = Make(row.name);
        if (made != nullptr) {
            EXPECT_TRUE(seen.insert(TypeOf(*made)).second) << row.name;
        }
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
