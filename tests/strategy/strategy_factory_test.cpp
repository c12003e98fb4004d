// The name table of the functions: every name of the language, aliases, and
// the names that must give nothing.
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
#include "strategy/draw/partline_strategy.h"
#include "strategy/draw/partline2_strategy.h"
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
#include "strategy/math/round_strategy.h"
#include "strategy/math/round2_strategy.h"
#include "strategy/math/sign_strategy.h"
#include "strategy/math/sin_strategy.h"
#include "strategy/math/sqrt_strategy.h"
#include "strategy/math/tan_strategy.h"
#include "strategy/market/close_strategy.h"
#include "strategy/market/high_strategy.h"
#include "strategy/market/low_strategy.h"
#include "strategy/market/open_strategy.h"
#include "strategy/market/volumn_strategy.h"
#include "strategy/reference/ema2_strategy.h"
#include "strategy/reference/ma_strategy.h"
#include "strategy/reference/wma_strategy.h"
#include "support/error_json.h"

namespace {

std::type_index TypeOf(Strategy const& made) { return typeid(made); }

std::unique_ptr<Strategy> Make(std::string const& name) {
    return std::unique_ptr<Strategy>(StrategyFactory::StrategyByName(name));
}

// Every callable name of the language, in the factory's test order.
const std::vector<std::string> kNames = {
    "C", "CLOSE", "O", "OPEN", "L", "LOW", "H", "HIGH", "VOL", "V", "ALIGNRIGHT", "ALTFILTER",
    "BACKSET", "BARSCOUNT", "BARSLAST", "BARSNEXT", "BARSSINCE", "BARSSINCEN", "BARSTATUS",
    "CONST", "COUNT2", "COUNT", "CURRBARSCOUNT", "DMA", "DTPRICE", "EMA", "EMA2", "FILTER",
    "FINDHIGH", "FINDHIGHBARS", "FINDLOW", "FINDLOWBARS", "HHV", "HHVBARS", "HOD", "ISLASTBAR",
    "LLV", "LLVBARS", "LOD", "LOWRANGE", "MA", "MEMA", "MULAR", "REF", "REFX", "SMA", "SUM",
    "SUMBARS", "TOPRANGE", "TOTALBARSCOUNT", "WMA", "ZTPRICE", "SIN", "COS", "TAN", "ASIN",
    "ACOS", "ATAN", "EXP", "LN", "LOG", "SQRT", "POW", "CEILING", "FLOOR", "INTPART", "FRACPART",
    "ROUND", "ROUND2", "SIGN", "SGN", "MOD", "RAND", "MAX", "MIN", "ABS", "REVERSE", "BARPOS",
    "PERIOD", "DATE", "TIME", "YEAR", "MONTH", "WEEKDAY", "DAY", "HOUR", "MINUTE", "AVEDEV",
    "DEVSQ", "FORCAST", "VAR", "VARP", "COVAR", "RELATE", "SLOPE", "STD", "STDP", "BETWEEN",
    "CROSS", "VALUEWHEN", "RANGE", "LONGCROSS", "UPNDAY", "DOWNNDAY", "NDAY", "EXIST", "ANY",
    "EVERY", "ALL", "LAST", "NOT", "IF", "IFF", "IFN", "SAR", "SARTURN", "COLORRGB",
    "DRAWBARLINE", "DRAWICON", "DRAWKLINE", "DRAWKLINEEX", "DRAWLINE", "DRAWNUMBER", "DRAWSL",
    "DRAWTEXT", "PARTLINE", "PARTLINE2", "POLYLINE", "STICKLINE", "VERTLINE",
};

TEST(StrategyFactoryTest, NamesAreTheFunctionsOfTheNameTable) {
    EXPECT_EQ(kNames.size(), 130u);
    EXPECT_EQ(std::set<std::string>(kNames.begin(), kNames.end()).size(), 130u);
    for (std::string const& name : kNames) {
        EXPECT_TRUE(Table::Instance()->IsFunction(name)) << name;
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
    for (std::string const& name : kNames) {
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
        if (Make(name) == nullptr) {
            EXPECT_EQ(text, error_json::ErrorJson(0, 0, 10002, name));
        } else {
            EXPECT_EQ(text.rfind("{\"out_vars\":[{\"name\":\"A\"", 0), 0u) << call << ": " << text;
        }
    }
}

TEST(StrategyFactoryTest, BuiltClasses) {
    struct Case {
        const char* name;
        std::type_info const& type;
    };
    Case const cases[] = {
        {"C", typeid(CloseStrategy)},   {"CLOSE", typeid(CloseStrategy)},
        {"O", typeid(OpenStrategy)},    {"OPEN", typeid(OpenStrategy)},
        {"L", typeid(LowStrategy)},     {"LOW", typeid(LowStrategy)},
        {"H", typeid(HighStrategy)},    {"HIGH", typeid(HighStrategy)},
        {"VOL", typeid(VolumnStrategy)}, {"V", typeid(VolumnStrategy)},
        {"MA", typeid(MaStrategy)},     {"WMA", typeid(WmaStrategy)},
        {"EMA2", typeid(Ema2Strategy)},
        // The per-bar math functions and RAND.
        {"SIN", typeid(SinStrategy)}, {"COS", typeid(CosStrategy)}, {"TAN", typeid(TanStrategy)},
        {"ASIN", typeid(ASinStrategy)}, {"ACOS", typeid(ACosStrategy)}, {"ATAN", typeid(ATanStrategy)},
        {"EXP", typeid(ExpStrategy)}, {"LN", typeid(LnStrategy)}, {"LOG", typeid(LogStrategy)},
        {"SQRT", typeid(SqrtStrategy)}, {"POW", typeid(PowStrategy)}, {"CEILING", typeid(CeilingStrategy)},
        {"FLOOR", typeid(FloorStrategy)}, {"INTPART", typeid(IntPartStrategy)}, {"FRACPART", typeid(FracPartStrategy)},
        {"ROUND", typeid(RoundStrategy)}, {"ROUND2", typeid(Round2Strategy)}, {"SIGN", typeid(SignStrategy)},
        {"SGN", typeid(SignStrategy)}, {"MOD", typeid(ModStrategy)}, {"RAND", typeid(RandStrategy)},
        {"MAX", typeid(MaxStrategy)}, {"MIN", typeid(MinStrategy)}, {"ABS", typeid(AbsStrategy)},
        {"REVERSE", typeid(ReverseStrategy)},
        // The classes of the conditions, crossings, window tests, SAR and drawings.
        {"BETWEEN", typeid(BetweenStrategy)},       {"CROSS", typeid(CrossStrategy)},
        {"LONGCROSS", typeid(LongCrossStrategy)},   {"DOWNNDAY", typeid(DownNDayStrategy)},
        {"EXIST", typeid(ExistStrategy)},           {"ANY", typeid(ExistStrategy)},
        {"EVERY", typeid(EveryStrategy)},           {"ALL", typeid(EveryStrategy)},
        {"LAST", typeid(LastStrategy)},             {"IF", typeid(IfStrategy)},
        {"IFF", typeid(IfStrategy)},                {"IFN", typeid(IfnStrategy)},
        {"SAR", typeid(SarStrategy)},               {"SARTURN", typeid(SarTurnStrategy)},
        {"COLORRGB", typeid(ColorrgbStrategy)},     {"DRAWBARLINE", typeid(DrawBarLineStrategy)},
        {"DRAWICON", typeid(DrawIconStrategy)},     {"DRAWKLINE", typeid(DrawKLineStrategy)},
        {"DRAWKLINEEX", typeid(DrawKLineExStrategy)}, {"DRAWLINE", typeid(DrawLineStrategy)},
        {"DRAWNUMBER", typeid(DrawNumberStrategy)}, {"DRAWSL", typeid(DrawSLStrategy)},
        {"DRAWTEXT", typeid(DrawTextStrategy)},     {"PARTLINE", typeid(PartLineStrategy)},
        {"PARTLINE2", typeid(PartLine2Strategy)},   {"POLYLINE", typeid(PolyLineStrategy)},
        {"STICKLINE", typeid(StickLineStrategy)},   {"VERTLINE", typeid(VertLineStrategy)},
    };
    for (Case const& c : cases) {
        std::unique_ptr<Strategy> made = Make(c.name);
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_EQ(TypeOf(*made), std::type_index(c.type)) << c.name;
    }
}

// Both names of an entry give the same class (or, while it is not built,
// both nothing); EMA2 and WMA stay two classes.
TEST(StrategyFactoryTest, AliasesShareAClass) {
    std::pair<const char*, const char*> const pairs[] = {
        {"C", "CLOSE"}, {"O", "OPEN"},    {"L", "LOW"},   {"H", "HIGH"},  {"VOL", "V"},
        {"COUNT2", "COUNT"}, {"SIGN", "SGN"}, {"EXIST", "ANY"}, {"EVERY", "ALL"}, {"IF", "IFF"},
    };
    for (auto const& pair : pairs) {
        std::unique_ptr<Strategy> a = Make(pair.first);
        std::unique_ptr<Strategy> b = Make(pair.second);
        ASSERT_EQ(a == nullptr, b == nullptr) << pair.first;
        if (a != nullptr) {
            EXPECT_EQ(TypeOf(*a), TypeOf(*b)) << pair.first;
        }
    }
    std::unique_ptr<Strategy> ema2 = Make("EMA2");
    std::unique_ptr<Strategy> wma = Make("WMA");
    EXPECT_NE(TypeOf(*ema2), TypeOf(*wma));
}

// No two names of different entries may share a class, except aliases.
TEST(StrategyFactoryTest, DistinctNamesGiveDistinctClasses) {
    std::set<std::string> const aliases = {"CLOSE", "OPEN", "LOW", "HIGH", "V", "COUNT",
                                           "SGN", "ANY", "ALL", "IFF"};
    std::set<std::type_index> seen;
    for (std::string const& name : kNames) {
        std::unique_ptr<Strategy> made = Make(name);
        if (made == nullptr || aliases.count(name) != 0) {
            continue;
        }
        EXPECT_TRUE(seen.insert(TypeOf(*made)).second) << name;
    }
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
