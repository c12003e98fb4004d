// SUM and COUNT with a series N whose window holds every bar so far (N = i + 1,
// what SUM(C,BARSCOUNT(C)) gives), from 1,000 to 1,000,000 bars. The series
// forms continue a window's total where that gives the same bits as summing
// it afresh, so they cost one step per bar; the literal walk of every window
// is measured beside them as the baseline (up to 100,000 bars: it grows with
// the square of the bars, and 1,000,000 would take minutes per pass).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "strategy/reference/count_strategy.h"
#include "strategy/reference/sum_strategy.h"
#include "strategy/util/strategy_rules.h"

namespace {

std::uint64_t Next(std::uint64_t& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

// A price around 100 with a marker now and then.
std::vector<double> Price(std::int64_t bars) {
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(bars));
    std::uint64_t state = 88172645463325252ull;
    double value = 100.0;
    for (std::int64_t i = 0; i < bars; ++i) {
        value += static_cast<double>(Next(state) % 2001) / 1000.0 - 1.0;
        out.push_back(Next(state) % 1000 == 0 ? StrategyRules::kNoValue : value);
    }
    return out;
}

// A condition for COUNT: true on about half the bars.
std::vector<double> Condition(std::int64_t bars) {
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(bars));
    std::uint64_t state = 2463534242ull;
    for (std::int64_t i = 0; i < bars; ++i) {
        out.push_back(static_cast<double>(Next(state) % 2));
    }
    return out;
}

// 1, 2, 3, ...: the window of every bar reaches back to the first.
std::vector<double> BarsSoFar(std::int64_t bars) {
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(bars));
    for (std::int64_t i = 0; i < bars; ++i) {
        out.push_back(static_cast<double>(i + 1));
    }
    return out;
}

// The baselines: every window walked afresh.
std::vector<double> WalkSum(std::vector<double> const& x, std::vector<double> const& n) {
    std::vector<double> out;
    out.reserve(x.size());
    std::size_t const first = StrategyRules::AppendLeadingNoValue(x, x.size(), out);
    for (std::size_t i = first; i < x.size() && i < n.size(); ++i) {
        out.push_back(StrategyRules::WindowSum(x, StrategyRules::SeriesWindow(i, first, n[i])));
    }
    return out;
}

std::vector<double> WalkCount(std::vector<double> const& x, std::vector<double> const& n) {
    std::vector<double> out;
    out.reserve(x.size());
    std::size_t const first = StrategyRules::AppendLeadingNoValue(x, x.size(), out);
    for (std::size_t i = first; i < x.size() && i < n.size(); ++i) {
        std::uint64_t const bars = n[i] > 0.0 ? StrategyRules::ToCount(n[i]) : 0;
        std::size_t const begin = bars == 0 || bars > i ? first : i + 1 - static_cast<std::size_t>(bars);
        double count = 0.0;
        for (std::size_t j = begin; j <= i; ++j) {
            count += StrategyRules::IsTrue(x[j]) ? 1.0 : 0.0;
        }
        out.push_back(count);
    }
    return out;
}

void SumSeries(benchmark::State& state) {
    DataExt const x(Price(state.range(0)));
    DataExt const n(BarsSoFar(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Sum(x, n));
    }
    state.SetComplexityN(state.range(0));
}

void SumSeriesWalk(benchmark::State& state) {
    std::vector<double> const x = Price(state.range(0));
    std::vector<double> const n = BarsSoFar(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(WalkSum(x, n));
    }
    state.SetComplexityN(state.range(0));
}

void CountSeries(benchmark::State& state) {
    DataExt const x(Condition(state.range(0)));
    DataExt const n(BarsSoFar(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Count2(x, n));
    }
    state.SetComplexityN(state.range(0));
}

void CountSeriesWalk(benchmark::State& state) {
    std::vector<double> const x = Condition(state.range(0));
    std::vector<double> const n = BarsSoFar(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(WalkCount(x, n));
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(SumSeries)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(CountSeries)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(SumSeriesWalk)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CountSeriesWalk)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
