// The extremes at up to 1,000,000 bars, with a window of 20 and with a window
// as long as the data (second argument 0): HHV, LLV, HHVBARS and LLVBARS with
// a count, HHV and HHVBARS with a series (LLV and LLVBARS share their code),
// HOD in both forms, FINDHIGH with windows of 20 and 250, TOPRANGE and
// LOWRANGE. The plain walks of the windows are
// measured beside them as the baseline; with the window as long as the data
// they grow with the square of the bars, so they stop at 30,000 bars.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "bench_series.h"
#include "compiler/values.h"
#include "strategy/reference/extreme_order.h"
#include "strategy/reference/find_extreme.h"
#include "strategy/reference/findhigh_strategy.h"
#include "strategy/reference/hhv_strategy.h"
#include "strategy/reference/hhvbars_strategy.h"
#include "strategy/reference/hod_strategy.h"
#include "strategy/reference/llv_strategy.h"
#include "strategy/reference/llvbars_strategy.h"
#include "strategy/reference/lowrange_strategy.h"
#include "strategy/reference/toprange_strategy.h"
#include "strategy/util/strategy_rules.h"

namespace {

using bench_series::Measure;

// A price that wanders around 100 in steps of 0.01, so ties are common.
std::vector<double> Price(std::int64_t bars) { return bench_series::TickPrice(bars); }

// TOPRANGE's worst case for the walk: a rising series runs back to bar 0.
std::vector<double> Rising(std::int64_t bars) {
    std::vector<double> out;
    for (std::int64_t i = 0; i < bars; ++i) {
        out.push_back(static_cast<double>(i));
    }
    return out;
}

std::int64_t Window(benchmark::State const& state) { return state.range(1) == 0 ? state.range(0) : state.range(1); }

std::vector<double> Windows(benchmark::State const& state) {
    return bench_series::Constant(state.range(0), static_cast<double>(Window(state)));
}

// ---- The plain walks --------------------------------------------------------

// HHV with a series N: each bar scans its window afresh.
std::vector<double> WalkHhv(std::vector<double> const& x, std::vector<double> const& n) {
    std::vector<double> out;
    out.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::size_t const k = static_cast<std::size_t>(n[i]);
        std::size_t const stop = k > i ? 0 : i - k + 1;
        double result = -1.7976931348623157e308;
        for (std::size_t j = i + 1; j-- > stop;) {
            result = x[j] > result ? x[j] : result;
        }
        out.push_back(result);
    }
    return out;
}

// HHVBARS with a series N: a fresh queue over each window.
std::vector<double> WalkHhvBars(std::vector<double> const& x, std::vector<double> const& n) {
    std::vector<double> out;
    out.reserve(x.size());
    std::deque<std::size_t> queue;
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::int64_t const begin =
            std::max<std::int64_t>(0, StrategyRules::ToInt(static_cast<double>(i) - n[i] + 1.0));
        queue.clear();
        for (std::size_t j = static_cast<std::size_t>(begin); j <= i; ++j) {
            while (!queue.empty() && x[j] > x[queue.back()]) {
                queue.pop_back();
            }
            queue.push_back(j);
        }
        out.push_back(static_cast<double>(i - queue.front()));
    }
    return out;
}

// HOD with a count: each bar counts the higher bars of its window.
std::vector<double> WalkHod(std::vector<double> const& x, std::uint64_t n) {
    std::vector<double> out;
    out.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::size_t const begin = i + 1 >= n ? i + 1 - n : 0;
        double rank = 1.0;
        for (std::size_t j = begin; j < i; ++j) {
            rank += x[j] > x[i] ? 1.0 : 0.0;
        }
        out.push_back(rank);
    }
    return out;
}

// FINDHIGH(X,0,M,2): the selection heap run over each window afresh.
std::vector<double> WalkFindHigh(std::vector<double> const& x, std::size_t m) {
    std::vector<double> out;
    out.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (i < 1) {
            out.push_back(values::kNoValue);
            continue;
        }
        find_extreme::Selection<Higher> selection(2.0);
        for (std::size_t j = i + 1 >= m ? i + 1 - m : 0; j <= i; ++j) {
            selection.Offer(Element(static_cast<int>(j), x[j]));
        }
        out.push_back(selection.Root().value);
    }
    return out;
}

// TOPRANGE: each bar walks back to the first higher bar.
std::vector<double> WalkTopRange(std::vector<double> const& x) {
    std::vector<double> out;
    out.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::size_t j = i;
        while (j > 0 && !(x[j - 1] > x[i])) {
            --j;
        }
        out.push_back(j == 0 ? static_cast<double>(i) : static_cast<double>(i - j));
    }
    return out;
}

// ---- Benchmarks --------------------------------------------------------------

void HhvCount(benchmark::State& state) {
    DataExt const x(Price(state.range(0)));
    Measure(state, [&] { return Hhv(x, static_cast<double>(Window(state))); });
}
void LlvCount(benchmark::State& state) {
    DataExt const x(Price(state.range(0)));
    Measure(state, [&] { return Llv(x, static_cast<std::uint64_t>(Window(state))); });
}
void HhvBarsCount(benchmark::State& state) {
    DataExt const x(Price(state.range(0)));
    Measure(state, [&] { return HhvBars(x, static_cast<std::uint64_t>(Window(state))); });
}
// LLVBARS keeps the latest of equal lows, so its queue pops on ties.
void LlvBarsCount(benchmark::State& state) {
    DataExt const x(Price(state.range(0)));
    Measure(state, [&] { return LlvBars(x, static_cast<std::uint64_t>(Window(state))); });
}
void HhvSeries(benchmark::State& state) {
    DataExt const x(Price(state.range(0)));
    DataExt const n(Windows(state));
    Measure(state, [&] { return Hhv(x, n); });
}
void HhvSeriesWalk(benchmark::State& state) {
    std::vector<double> const x = Price(state.range(0));
    std::vector<double> const n = Windows(state);
    Measure(state, [&] { return WalkHhv(x, n); });
}
void HhvBarsSeries(benchmark::State& state) {
    DataExt const x(Price(state.range(0)));
    DataExt const n(Windows(state));
    Measure(state, [&] { return HhvBars(x, n); });
}
void HhvBarsSeriesWalk(benchmark::State& state) {
    std::vector<double> const x = Price(state.range(0));
    std::vector<double> const n = Windows(state);
    Measure(state, [&] { return WalkHhvBars(x, n); });
}
void HodCount(benchmark::State& state) {
    DataExt const x(Price(state.range(0)));
    Measure(state, [&] { return Hod(x, static_cast<std::uint64_t>(Window(state))); });
}
void HodSeries(benchmark::State& state) {
    DataExt const x(Price(state.range(0)));
    DataExt const n(Windows(state));
    Measure(state, [&] { return Hod(x, n); });
}
void HodCountWalk(benchmark::State& state) {
    std::vector<double> const x = Price(state.range(0));
    Measure(state, [&] { return WalkHod(x, static_cast<std::uint64_t>(Window(state))); });
}
void TopRangeRising(benchmark::State& state) {
    DataExt const x(Rising(state.range(0)));
    Measure(state, [&] { return TopRange(x); });
}
// FINDHIGH with counts, {bars, M}: the second highest of M bars. Windows of
// up to 64 bars run the selection afresh at every bar; longer ones are read
// from a ranked window.
void FindHighCount(benchmark::State& state) {
    DataExt const x(Price(state.range(0)));
    Measure(state, [&] { return FindHigh(x, 0, static_cast<std::uint64_t>(state.range(1)), 2); });
}
void FindHighCountWalk(benchmark::State& state) {
    std::vector<double> const x = Price(state.range(0));
    Measure(state, [&] { return WalkFindHigh(x, static_cast<std::size_t>(state.range(1))); });
}
// LOWRANGE's worst case: a falling series.
void LowRangeFalling(benchmark::State& state) {
    std::vector<double> x = Rising(state.range(0));
    for (double& v : x) {
        v = -v;
    }
    DataExt const falling(x);
    Measure(state, [&] { return LowRange(falling); });
}
void TopRangeRisingWalk(benchmark::State& state) {
    std::vector<double> const x = Rising(state.range(0));
    Measure(state, [&] { return WalkTopRange(x); });
}

// {bars, window}: window 0 is the whole data.
void Fast(benchmark::internal::Benchmark* b) {
    for (std::int64_t window : {20, 0}) {
        for (std::int64_t bars : {1000, 10000, 100000, 1000000}) {
            b->Args({bars, window});
        }
    }
    b->Unit(benchmark::kMillisecond);
}
void Walk(benchmark::internal::Benchmark* b) {
    for (std::int64_t bars : {1000, 10000, 100000, 1000000}) {
        b->Args({bars, 20});
    }
    for (std::int64_t bars : {1000, 10000, 30000}) {
        b->Args({bars, 0});
    }
    b->Unit(benchmark::kMillisecond);
}
void FindWindows(benchmark::internal::Benchmark* b) {
    for (std::int64_t window : {20, 250}) {
        for (std::int64_t bars : {100000, 1000000}) {
            b->Args({bars, window});
        }
    }
    b->Unit(benchmark::kMillisecond);
}
void Runs(benchmark::internal::Benchmark* b) {
    for (std::int64_t bars : {1000, 10000, 100000, 1000000}) {
        b->Args({bars, 0});
    }
    b->Unit(benchmark::kMillisecond);
}
void RunsWalk(benchmark::internal::Benchmark* b) {
    for (std::int64_t bars : {1000, 10000, 30000}) {
        b->Args({bars, 0});
    }
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(HhvCount)->Apply(Fast);
BENCHMARK(LlvCount)->Apply(Fast);
BENCHMARK(HhvBarsCount)->Apply(Fast);
BENCHMARK(LlvBarsCount)->Apply(Fast);
BENCHMARK(HhvSeries)->Apply(Fast);
BENCHMARK(HhvSeriesWalk)->Apply(Walk);
BENCHMARK(HhvBarsSeries)->Apply(Fast);
BENCHMARK(HhvBarsSeriesWalk)->Apply(Walk);
BENCHMARK(HodCount)->Apply(Fast);
BENCHMARK(HodSeries)->Apply(Fast);
BENCHMARK(HodCountWalk)->Apply(Walk);
BENCHMARK(FindHighCount)->Apply(FindWindows);
BENCHMARK(FindHighCountWalk)->Apply(FindWindows);
BENCHMARK(TopRangeRising)->Apply(Runs);
BENCHMARK(LowRangeFalling)->Apply(Runs);
BENCHMARK(TopRangeRisingWalk)->Apply(RunsWalk);
