// EVERY, EXIST and LONGCROSS with a window of 10,000 bars, from 1,000 to
// 1,000,000 bars: the series-length forms answer each bar in constant time,
// like the count forms. The plain window walk that the differential test
// holds EVERY to (tests/support/walks/logic.h) is measured beside them as the
// baseline (up to 100,000 bars: past that one pass takes many seconds).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_series.h"
#include "strategy/logic/every_strategy.h"
#include "strategy/logic/exist_strategy.h"
#include "strategy/logic/longcross_strategy.h"
#include "support/walks/logic.h"

namespace {

constexpr double kWindow = 10000.0;

using bench_series::Measure;
using bench_series::Next;
using bench_series::Price;

// A condition in runs of 1 to 30,000 bars, so that windows of 10,000 are
// often all true and often all false.
std::vector<double> Condition(std::int64_t bars) {
    std::vector<double> out;
    std::uint64_t state = 88172645463325252ull;
    bool on = false;
    while (static_cast<std::int64_t>(out.size()) < bars) {
        std::size_t run = 1 + Next(state) % 30000;
        for (std::size_t k = 0; k < run && static_cast<std::int64_t>(out.size()) < bars; ++k) {
            out.push_back(on ? 1.0 : 0.0);
        }
        on = !on;
    }
    return out;
}

// The windows of the series forms: kWindow on every bar.
std::vector<double> Windows(std::int64_t bars) { return bench_series::Constant(bars, kWindow); }

void EverySeries(benchmark::State& state) {
    DataExt const x(Condition(state.range(0)));
    DataExt const n(Windows(state.range(0)));
    Measure(state, [&] { return Every(x, n); });
}

void ExistSeries(benchmark::State& state) {
    DataExt const x(Condition(state.range(0)));
    DataExt const n(Windows(state.range(0)));
    Measure(state, [&] { return Exist(x, n); });
}

void LongCrossSeries(benchmark::State& state) {
    DataExt const a(Price(state.range(0), 1));
    DataExt const b(Price(state.range(0), 2));
    DataExt const n(Windows(state.range(0)));
    Measure(state, [&] { return LongCross(a, b, n); });
}

void EveryCount(benchmark::State& state) {
    DataExt const x(Condition(state.range(0)));
    Measure(state, [&] { return Every(x, static_cast<std::uint64_t>(kWindow)); });
}

void ExistCount(benchmark::State& state) {
    DataExt const x(Condition(state.range(0)));
    Measure(state, [&] { return Exist(x, static_cast<std::uint64_t>(kWindow)); });
}

void LongCrossCount(benchmark::State& state) {
    DataExt const a(Price(state.range(0), 1));
    DataExt const b(Price(state.range(0), 2));
    Measure(state, [&] { return LongCross(a, b, static_cast<std::uint64_t>(kWindow)); });
}

void EverySeriesWalk(benchmark::State& state) {
    std::vector<double> const x = Condition(state.range(0));
    std::vector<double> const n = Windows(state.range(0));
    Measure(state, [&] { return walks::WalkWindows(x, n, true); });
}

}  // namespace

BENCHMARK(EverySeries)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(ExistSeries)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(LongCrossSeries)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(EveryCount)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(ExistCount)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(LongCrossCount)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(EverySeriesWalk)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
