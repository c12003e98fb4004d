// The name table of the built-in functions, walked in a fixed order; the
// market data names come first since formulas use them most.
#include "strategy/util/strategy_factory.h"

#include <cstring>
#include <iterator>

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
#include "strategy/logic/nday_strategy.h"
#include "strategy/logic/not_strategy.h"
#include "strategy/logic/range_strategy.h"
#include "strategy/logic/upnday_strategy.h"
#include "strategy/logic/valuewhen_strategy.h"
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
#include "strategy/market/close_strategy.h"
#include "strategy/market/high_strategy.h"
#include "strategy/market/low_strategy.h"
#include "strategy/market/open_strategy.h"
#include "strategy/market/volumn_strategy.h"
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
#include "strategy/reference/ema_strategy.h"
#include "strategy/reference/ema2_strategy.h"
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
// Classes of the other families: add each include here, next to the others
// of its family, when its entry below switches from nullptr to its maker.

namespace {

using Maker = Strategy* (*)();

template <typename T>
Strategy* Make() {
    return new T();
}

struct Entry {
    const char* name;
    const char* alias;  // second name, or nullptr
    Maker make;         // nullptr: class not built yet, the name gives null
};

// Test order. An entry marked "pending" has no class yet: replace its
// nullptr by Make<TheClass> (and add the include above); its row in
// tests/strategy/strategy_factory_test.cpp and the README's list of names
// then change too (the tests say how).
const Entry kEntries[] = {
    {"C", "CLOSE", Make<CloseStrategy>},
    {"O", "OPEN", Make<OpenStrategy>},
    {"L", "LOW", Make<LowStrategy>},
    {"H", "HIGH", Make<HighStrategy>},
    {"VOL", "V", Make<VolumnStrategy>},
    {"ALIGNRIGHT", nullptr, Make<AlignRightStrategy>},
    {"ALTFILTER", nullptr, Make<AltFilterStrategy>},
    {"BACKSET", nullptr, Make<BackSetStrategy>},
    {"BARSCOUNT", nullptr, Make<BarsCountStrategy>},
    {"BARSLAST", nullptr, Make<BarsLastStrategy>},
    {"BARSNEXT", nullptr, Make<BarsNextStrategy>},
    {"BARSSINCE", nullptr, Make<BarsSinceStrategy>},
    {"BARSSINCEN", nullptr, Make<BarsSinceNStrategy>},
    {"BARSTATUS", nullptr, Make<BarStatusStrategy>},
    {"CONST", nullptr, Make<ConstStrategy>},
    {"COUNT2", "COUNT", Make<CountStrategy>},
    {"CURRBARSCOUNT", nullptr, Make<CurrBarsCountStrategy>},
    {"DMA", nullptr, Make<DmaStrategy>},
    {"DTPRICE", nullptr, Make<DtPriceStrategy>},
    {"EMA", nullptr, Make<EmaStrategy>},
    {"EMA2", nullptr, Make<Ema2Strategy>},
    {"FILTER", nullptr, Make<FilterStrategy>},
    {"FINDHIGH", nullptr, Make<FindHighStrategy>},
    {"FINDHIGHBARS", nullptr, Make<FindHighBarsStrategy>},
    {"FINDLOW", nullptr, Make<FindLowStrategy>},
    {"FINDLOWBARS", nullptr, Make<FindLowBarsStrategy>},
    {"HHV", nullptr, Make<HhvStrategy>},
    {"HHVBARS", nullptr, Make<HhvBarsStrategy>},
    {"HOD", nullptr, Make<HodStrategy>},
    {"ISLASTBAR", nullptr, Make<IsLastBarStrategy>},
    {"LLV", nullptr, Make<LlvStrategy>},
    {"LLVBARS", nullptr, Make<LlvBarsStrategy>},
    {"LOD", nullptr, Make<LodStrategy>},
    {"LOWRANGE", nullptr, Make<LowRangeStrategy>},
    {"MA", nullptr, Make<MaStrategy>},
    {"MEMA", nullptr, Make<MemaStrategy>},
    {"MULAR", nullptr, Make<MularStrategy>},
    {"REF", nullptr, Make<RefStrategy>},
    {"REFX", nullptr, Make<RefxStrategy>},
    {"SMA", nullptr, Make<SmaStrategy>},
    {"SUM", nullptr, Make<SumStrategy>},
    {"SUMBARS", nullptr, Make<SumBarsStrategy>},
    {"TOPRANGE", nullptr, Make<TopRangeStrategy>},
    {"TOTALBARSCOUNT", nullptr, Make<TotalBarsCountStrategy>},
    {"WMA", nullptr, Make<WmaStrategy>},
    {"ZTPRICE", nullptr, Make<ZtPriceStrategy>},
    {"SIN", nullptr, Make<SinStrategy>},
    {"COS", nullptr, Make<CosStrategy>},
    {"TAN", nullptr, Make<TanStrategy>},
    {"ASIN", nullptr, Make<ASinStrategy>},
    {"ACOS", nullptr, Make<ACosStrategy>},
    {"ATAN", nullptr, Make<ATanStrategy>},
    {"EXP", nullptr, Make<ExpStrategy>},
    {"LN", nullptr, Make<LnStrategy>},
    {"LOG", nullptr, Make<LogStrategy>},
    {"SQRT", nullptr, Make<SqrtStrategy>},
    {"POW", nullptr, Make<PowStrategy>},
    {"CEILING", nullptr, Make<CeilingStrategy>},
    {"FLOOR", nullptr, Make<FloorStrategy>},
    {"INTPART", nullptr, Make<IntPartStrategy>},
    {"FRACPART", nullptr, Make<FracPartStrategy>},
    {"ROUND", nullptr, Make<RoundStrategy>},
    {"ROUND2", nullptr, Make<Round2Strategy>},
    {"SIGN", "SGN", Make<SignStrategy>},
    {"MOD", nullptr, Make<ModStrategy>},
    {"RAND", nullptr, Make<RandStrategy>},
    {"MAX", nullptr, Make<MaxStrategy>},
    {"MIN", nullptr, Make<MinStrategy>},
    {"ABS", nullptr, Make<AbsStrategy>},
    {"REVERSE", nullptr, Make<ReverseStrategy>},
    {"BARPOS", nullptr, Make<BarPosStrategy>},
    {"PERIOD", nullptr, Make<PeriodStrategy>},
    {"DATE", nullptr, Make<DateStrategy>},
    {"TIME", nullptr, Make<TimeStrategy>},
    {"YEAR", nullptr, Make<YearStrategy>},
    {"MONTH", nullptr, Make<MonthStrategy>},
    {"WEEKDAY", nullptr, Make<WeekdayStrategy>},
    {"DAY", nullptr, Make<DayStrategy>},
    {"HOUR", nullptr, Make<HourStrategy>},
    {"MINUTE", nullptr, Make<MinuteStrategy>},
    {"AVEDEV", nullptr, Make<AveDevStrategy>},
    {"DEVSQ", nullptr, Make<DevSqStrategy>},
    {"FORCAST", nullptr, Make<ForcastStrategy>},
    {"VAR", nullptr, Make<VarStrategy>},
    {"VARP", nullptr, Make<VarpStrategy>},
    {"COVAR", nullptr, Make<CovarStrategy>},
    {"RELATE", nullptr, Make<RelateStrategy>},
    {"SLOPE", nullptr, Make<SlopeStrategy>},
    {"STD", nullptr, Make<StdStrategy>},
    {"STDP", nullptr, Make<StdpStrategy>},
    {"BETWEEN", nullptr, Make<BetweenStrategy>},
    {"CROSS", nullptr, Make<CrossStrategy>},
    {"VALUEWHEN", nullptr, Make<ValueWhenStrategy>},
    {"RANGE", nullptr, Make<RangeStrategy>},
    {"LONGCROSS", nullptr, Make<LongCrossStrategy>},
    {"UPNDAY", nullptr, Make<UpNDayStrategy>},
    {"DOWNNDAY", nullptr, Make<DownNDayStrategy>},
    {"NDAY", nullptr, Make<NDayStrategy>},
    {"EXIST", "ANY", Make<ExistStrategy>},
    {"EVERY", "ALL", Make<EveryStrategy>},
    {"LAST", nullptr, Make<LastStrategy>},
    {"NOT", nullptr, Make<NotStrategy>},
    {"IF", "IFF", Make<IfStrategy>},
    {"IFN", nullptr, Make<IfnStrategy>},
    {"SAR", nullptr, Make<SarStrategy>},
    {"SARTURN", nullptr, Make<SarTurnStrategy>},
    {"COLORRGB", nullptr, Make<ColorrgbStrategy>},
    {"DRAWBARLINE", nullptr, Make<DrawBarLineStrategy>},
    {"DRAWICON", nullptr, Make<DrawIconStrategy>},
    {"DRAWKLINE", nullptr, Make<DrawKLineStrategy>},
    {"DRAWKLINEEX", nullptr, Make<DrawKLineExStrategy>},
    {"DRAWLINE", nullptr, Make<DrawLineStrategy>},
    {"DRAWNUMBER", nullptr, Make<DrawNumberStrategy>},
    {"DRAWSL", nullptr, Make<DrawSLStrategy>},
    {"DRAWTEXT", nullptr, Make<DrawTextStrategy>},
    {"PARTLINE", nullptr, Make<PartLineStrategy>},
    {"PARTLINE2", nullptr, Make<PartLine2Strategy>},
    {"POLYLINE", nullptr, Make<PolyLineStrategy>},
    {"STICKLINE", nullptr, Make<StickLineStrategy>},
    {"VERTLINE", nullptr, Make<VertLineStrategy>},
};

// Same length, then the same bytes: exact and case-sensitive.
bool SameName(std::string const& name, const char* listed) {
    std::size_t const length = std::strlen(listed);
    return name.size() == length && std::memcmp(name.data(), listed, length) == 0;
}

}  // namespace

Strategy* StrategyFactory::StrategyByName(std::string const& name) {
    for (Entry const& entry : kEntries) {
        if (SameName(name, entry.name) || (entry.alias != nullptr && SameName(name, entry.alias))) {
            return entry.make != nullptr ? entry.make() : nullptr;
        }
    }
    return nullptr;
}

std::vector<StrategyFactory::EntryNames> StrategyFactory::Names() {
    std::vector<EntryNames> names;
    names.reserve(std::size(kEntries));
    for (Entry const& entry : kEntries) {
        names.push_back({entry.name, entry.alias != nullptr ? entry.alias : ""});
    }
    return names;
}

bool StrategyFactory::match(std::string const& name, std::vector<std::string> const& names) {
    for (std::string const& listed : names) {
        if (name == listed) {
            return true;
        }
    }
    return false;
}
