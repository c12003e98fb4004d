// EVERY, EXIST and LONGCROSS with a window of 10,000 bars, from 1,000 to
// 1,000,000 bars: the series-length forms answer each bar in constant time,
// like the count forms. The plain window walk is measured beside them as the
// baseline (up to 100,000 bars: past that one pass takes many seconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "strategy/logic/every_strategy.h"
#include "strategy/logic/exist_strategy.h"
#include "strategy/logic/longcross_strategy.h"
#include "strategy/util/strategy_rules.h"

namespace {

constexpr double kWindow = 10000.0;

std::uint64_t Next(std::uint64_t& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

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

// A price that wanders around 100, for the crossing tests.
std::vector<double> Price(std::int64_t bars, std::uint64_t seed) {
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(bars));
    double value = 100.0;
    for (std::int64_t i = 0; i < bars; ++i) {
        value += static_cast<double>(Next(seed) % 2001) / 1000.0 - 1.0;
        out.push_back(value);
    }
    return out;
}

void EverySeries(benchmark::State& state) {
    DataExt const x(Condition(state.range(0)));
    DataExt const n(std::vector<double>(static_cast<std::size_t>(state.range(0)), kWindow));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Every(x, n));
    }
    state.SetComplexityN(state.range(0));
}

void ExistSeries(benchmark::State& state) {
    DataExt const x(Condition(state.range(0)));
    DataExt const n(std::vector<double>(static_cast<std::size_t>(state.range(0)), kWindow));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Exist(x, n));
    }
    state.SetComplexityN(state.range(0));
}

void LongCrossSeries(benchmark::State& state) {
    DataExt const a(Price(state.range(0), 1));
    DataExt const b(Price(state.range(0), 2));
    DataExt const n(std::vector<double>(static_cast<std::size_t>(state.range(0)), kWindow));
    for (auto _ : state) {
        benchmark::DoNotOptimize(LongCross(a, b, n));
    }
    state.SetComplexityN(state.range(0));
}

void EveryCount(benchmark::State& state) {
    DataExt const x(Condition(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Every(x, static_cast<std::uint64_t>(kWindow)));
    }
    state.SetComplexityN(state.range(0));
}

void ExistCount(benchmark::State& state) {
    DataExt const x(Condition(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Exist(x, static_cast<std::uint64_t>(kWindow)));
    }
    state.SetComplexityN(state.range(0));
}

void LongCrossCount(benchmark::State& state) {
    DataExt const a(Price(state.range(0), 1));
    DataExt const b(Price(state.range(0), 2));
    for (auto _ : state) {
        benchmark::DoNotOptimize(LongCross(a, b, static_cast<std::uint64_t>(kWindow)));
    }
    state.SetComplexityN(state.range(0));
}

// The baseline: EVERY with a series N walked bar by bar over each window.
std::vector<double> WalkEvery(std::vector<double> const& x, std::vector<double> const& n) {
    std::vector<double> out;
    out.reserve(x.size());
    for (std::size_t i = 0; i < x.size() && i < n.size(); ++i) {
        std::int64_t const begin =
            std::max<std::int64_t>(0, StrategyRules::ToInt(static_cast<double>(i) - n[i] + 1.0));
        double run = 0.0;
        for (std::int64_t j = begin; j <= static_cast<std::int64_t>(i); ++j) {
            run = x[static_cast<std::size_t>(j)] > 0.0 ? run + 1.0 : 0.0;
        }
        out.push_back(run == n[i] ? 1.0 : 0.0);
    }
    return out;
}

void EverySeriesWalk(benchmark::State& state) {
    std::vector<double> const x = Condition(state.range(0));
    std::vector<double> const n(static_cast<std::size_t>(state.range(0)), kWindow);
    for (auto _ : state) {
        benchmark::DoNotOptimize(WalkEvery(x, n));
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(EverySeries)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(ExistSeries)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(LongCrossSeries)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(EveryCount)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(ExistCount)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(LongCrossCount)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(EverySeriesWalk)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
