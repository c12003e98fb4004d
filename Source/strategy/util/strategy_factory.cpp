// The name table of the built-in functions, walked in a fixed order; the
// market data names come first since formulas use them most.
#include "strategy/util/strategy_factory.h"

#include <cstring>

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
#include "strategy/market/close_strategy.h"
#include "strategy/market/high_strategy.h"
#include "strategy/market/low_strategy.h"
#include "strategy/market/open_strategy.h"
#include "strategy/market/volumn_strategy.h"
#include "strategy/reference/ema2_strategy.h"
#include "strategy/reference/findhigh_strategy.h"
#include "strategy/reference/findhighbars_strategy.h"
#include "strategy/reference/findlow_strategy.h"
#include "strategy/reference/findlowbars_strategy.h"
#include "strategy/reference/hhv_strategy.h"
#include "strategy/reference/hhvbars_strategy.h"
#include "strategy/reference/hod_strategy.h"
#include "strategy/reference/llv_strategy.h"
#include "strategy/reference/llvbars_strategy.h"
#include "strategy/reference/lod_strategy.h"
#include "strategy/reference/lowrange_strategy.h"
#include "strategy/reference/ma_strategy.h"
#include "strategy/reference/toprange_strategy.h"
#include "strategy/reference/wma_strategy.h"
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
// nullptr by Make<TheClass> (and add the include above).
const Entry kEntries[] = {
    {"C", "CLOSE", Make<CloseStrategy>},
    {"O", "OPEN", Make<OpenStrategy>},
    {"L", "LOW", Make<LowStrategy>},
    {"H", "HIGH", Make<HighStrategy>},
    {"VOL", "V", Make<VolumnStrategy>},
    {"ALIGNRIGHT", nullptr, nullptr},      // pending: AlignRightStrategy
    {"ALTFILTER", nullptr, nullptr},       // pending: AltFilterStrategy
    {"BACKSET", nullptr, nullptr},         // pending: BackSetStrategy
    {"BARSCOUNT", nullptr, nullptr},       // pending: BarsCountStrategy
    {"BARSLAST", nullptr, nullptr},        // pending: BarsLastStrategy
    {"BARSNEXT", nullptr, nullptr},        // pending: BarsNextStrategy
    {"BARSSINCE", nullptr, nullptr},       // pending: BarsSinceStrategy
    {"BARSSINCEN", nullptr, nullptr},      // pending: BarsSinceNStrategy
    {"BARSTATUS", nullptr, nullptr},       // pending: BarStatusStrategy
    {"CONST", nullptr, nullptr},           // pending: ConstStrategy
    {"COUNT2", "COUNT", nullptr},          // pending: CountStrategy
    {"CURRBARSCOUNT", nullptr, nullptr},   // pending: CurrBarsCountStrategy
    {"DMA", nullptr, nullptr},             // pending: DmaStrategy
    {"DTPRICE", nullptr, nullptr},         // pending: DtPriceStrategy
    {"EMA", nullptr, nullptr},             // pending: EmaStrategy
    {"EMA2", nullptr, Make<Ema2Strategy>},
    {"FILTER", nullptr, nullptr},          // pending: FilterStrategy
    {"FINDHIGH", nullptr, Make<FindHighStrategy>},
    {"FINDHIGHBARS", nullptr, Make<FindHighBarsStrategy>},
    {"FINDLOW", nullptr, Make<FindLowStrategy>},
    {"FINDLOWBARS", nullptr, Make<FindLowBarsStrategy>},
    {"HHV", nullptr, Make<HhvStrategy>},
    {"HHVBARS", nullptr, Make<HhvBarsStrategy>},
    {"HOD", nullptr, Make<HodStrategy>},
    {"ISLASTBAR", nullptr, nullptr},       // pending: IsLastBarStrategy
    {"LLV", nullptr, Make<LlvStrategy>},
    {"LLVBARS", nullptr, Make<LlvBarsStrategy>},
    {"LOD", nullptr, Make<LodStrategy>},
    {"LOWRANGE", nullptr, Make<LowRangeStrategy>},
    {"MA", nullptr, Make<MaStrategy>},
    {"MEMA", nullptr, nullptr},            // pending: MemaStrategy
    {"MULAR", nullptr, nullptr},           // pending: MularStrategy
    {"REF", nullptr, nullptr},             // pending: RefStrategy
    {"REFX", nullptr, nullptr},            // pending: RefxStrategy
    {"SMA", nullptr, nullptr},             // pending: SmaStrategy
    {"SUM", nullptr, nullptr},             // pending: SumStrategy
    {"SUMBARS", nullptr, nullptr},         // pending: SumBarsStrategy
    {"TOPRANGE", nullptr, Make<TopRangeStrategy>},
    {"TOTALBARSCOUNT", nullptr, nullptr},  // pending: TotalBarsCountStrategy
    {"WMA", nullptr, Make<WmaStrategy>},
    {"ZTPRICE", nullptr, nullptr},         // pending: ZtPriceStrategy
    {"SIN", nullptr, nullptr},             // pending: SinStrategy
    {"COS", nullptr, nullptr},             // pending: CosStrategy
    {"TAN", nullptr, nullptr},             // pending: TanStrategy
    {"ASIN", nullptr, nullptr},            // pending: ASinStrategy
    {"ACOS", nullptr, nullptr},            // pending: ACosStrategy
    {"ATAN", nullptr, nullptr},            // pending: ATanStrategy
    {"EXP", nullptr, nullptr},             // pending: ExpStrategy
    {"LN", nullptr, nullptr},              // pending: LnStrategy
    {"LOG", nullptr, nullptr},             // pending: LogStrategy
    {"SQRT", nullptr, nullptr},            // pending: SqrtStrategy
    {"POW", nullptr, nullptr},             // pending: PowStrategy
    {"CEILING", nullptr, nullptr},         // pending: CeilingStrategy
    {"FLOOR", nullptr, nullptr},           // pending: FloorStrategy
    {"INTPART", nullptr, nullptr},         // pending: IntPartStrategy
    {"FRACPART", nullptr, nullptr},        // pending: FracPartStrategy
    {"ROUND", nullptr, nullptr},           // pending: RoundStrategy
    {"ROUND2", nullptr, nullptr},          // pending: Round2Strategy
    {"SIGN", "SGN", nullptr},              // pending: SignStrategy
    {"MOD", nullptr, nullptr},             // pending: ModStrategy
    {"RAND", nullptr, nullptr},            // pending: RandStrategy
    {"MAX", nullptr, nullptr},             // pending: MaxStrategy
    {"MIN", nullptr, nullptr},             // pending: MinStrategy
    {"ABS", nullptr, nullptr},             // pending: AbsStrategy
    {"REVERSE", nullptr, nullptr},         // pending: ReverseStrategy
    {"BARPOS", nullptr, nullptr},          // pending: BarPosStrategy
    {"PERIOD", nullptr, nullptr},          // pending: PeriodStrategy
    {"DATE", nullptr, nullptr},            // pending: DateStrategy
    {"TIME", nullptr, nullptr},            // pending: TimeStrategy
    {"YEAR", nullptr, nullptr},            // pending: YearStrategy
    {"MONTH", nullptr, nullptr},           // pending: MonthStrategy
    {"WEEKDAY", nullptr, nullptr},         // pending: WeekdayStrategy
    {"DAY", nullptr, nullptr},             // pending: DayStrategy
    {"HOUR", nullptr, nullptr},            // pending: HourStrategy
    {"MINUTE", nullptr, nullptr},          // pending: MinuteStrategy
    {"AVEDEV", nullptr, nullptr},          // pending: AveDevStrategy
    {"DEVSQ", nullptr, nullptr},           // pending: DevSqStrategy
    {"FORCAST", nullptr, nullptr},         // pending: ForcastStrategy
    {"VAR", nullptr, nullptr},             // pending: VarStrategy
    {"VARP", nullptr, nullptr},            // pending: VarpStrategy
    {"COVAR", nullptr, nullptr},           // pending: CovarStrategy
    {"RELATE", nullptr, nullptr},          // pending: RelateStrategy
    {"SLOPE", nullptr, nullptr},           // pending: SlopeStrategy
    {"STD", nullptr, nullptr},             // pending: StdStrategy
    {"STDP", nullptr, nullptr},            // pending: StdpStrategy
    {"BETWEEN", nullptr, Make<BetweenStrategy>},
    {"CROSS", nullptr, Make<CrossStrategy>},
    {"VALUEWHEN", nullptr, nullptr},       // pending: ValueWhenStrategy
    {"RANGE", nullptr, nullptr},           // pending: RangeStrategy
    {"LONGCROSS", nullptr, Make<LongCrossStrategy>},
    {"UPNDAY", nullptr, nullptr},          // pending: UpNDayStrategy
    {"DOWNNDAY", nullptr, Make<DownNDayStrategy>},
    {"NDAY", nullptr, nullptr},            // pending: NDayStrategy
    {"EXIST", "ANY", Make<ExistStrategy>},
    {"EVERY", "ALL", Make<EveryStrategy>},
    {"LAST", nullptr, Make<LastStrategy>},
    {"NOT", nullptr, nullptr},             // pending: NotStrategy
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

bool StrategyFactory::match(std::string const& name, std::vector<std::string> const& names) {
    for (std::string const& listed : names) {
        if (name == listed) {
            return true;
        }
    }
    return false;
}
