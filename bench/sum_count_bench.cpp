// SUM and COUNT with a series N whose window holds every bar so far (N = i + 1,
// what SUM(C,BARSCOUNT(C)) gives), from 1,000 to 1,000,000 bars. The series
// forms continue a window's total where that gives the same bits as summing
// it afresh, so they cost one step per bar; the literal walk of every window
// is measured beside them as the baseline (up to 100,000 bars: it grows with
// the square of the bars, and 1,000,000 would take minutes per pass).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_series.h"
#include "compiler/values.h"
#include "strategy/reference/count_strategy.h"
#include "strategy/reference/sum_strategy.h"
#include "strategy/util/strategy_rules.h"

namespace {

using bench_series::BarsSoFar;
using bench_series::Measure;
using bench_series::Next;

// A price around 100 with a marker now and then.
std::vector<double> Price(std::int64_t bars) { return bench_series::Price(bars, bench_series::kSeed, 1000); }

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
            count += values::IsTrue(x[j]) ? 1.0 : 0.0;
        }
        out.push_back(count);
    }
    return out;
}

void SumSeries(benchmark::State& state) {
    DataExt const x(Price(state.range(0)));
    DataExt const n(BarsSoFar(state.range(0)));
    Measure(state, [&] { return Sum(x, n); });
}

void SumSeriesWalk(benchmark::State& state) {
    std::vector<double> const x = Price(state.range(0));
    std::vector<double> const n = BarsSoFar(state.range(0));
    Measure(state, [&] { return WalkSum(x, n); });
}

void CountSeries(benchmark::State& state) {
    DataExt const x(Condition(state.range(0)));
    DataExt const n(BarsSoFar(state.range(0)));
    Measure(state, [&] { return Count2(x, n); });
}

void CountSeriesWalk(benchmark::State& state) {
    std::vector<double> const x = Condition(state.range(0));
    std::vector<double> const n = BarsSoFar(state.range(0));
    Measure(state, [&] { return WalkCount(x, n); });
}

}  // namespace

BENCHMARK(SumSeries)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(CountSeries)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(SumSeriesWalk)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CountSeriesWalk)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
