// BACKSET over 1,000 to 1,000,000 bars with a true bar on every third bar and
// spans of 10,000 bars, as a number and as a series: one backward walk writes
// each bar once, so the cost stays linear in the bars however long and
// however many the spans are. MA(C,5) over the same bars is the baseline of
// the same run (one constant step per bar); the plain walk that writes every
// span in full is measured beside them up to 100,000 bars.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "strategy/reference/backset_strategy.h"
#include "strategy/reference/ma_strategy.h"

namespace {

constexpr double kSpan = 10000.0;

std::vector<double> EveryThirdTrue(std::int64_t bars) {
    std::vector<double> out(static_cast<std::size_t>(bars), 0.0);
    for (std::size_t i = 0; i < out.size(); i += 3) {
        out[i] = 1.0;
    }
    return out;
}

std::vector<double> Price(std::int64_t bars) {
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(bars));
    std::uint64_t state = 88172645463325252ull;
    double value = 100.0;
    for (std::int64_t i = 0; i < bars; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        value += static_cast<double>(state % 2001) / 1000.0 - 1.0;
        out.push_back(value);
    }
    return out;
}

void MaFive(benchmark::State& state) {
    DataExt const close(Price(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ma(close, 5));
    }
    state.SetComplexityN(state.range(0));
}

void BackSetNumber(benchmark::State& state) {
    DataExt const x(EveryThirdTrue(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BackSet(x, kSpan));
    }
    state.SetComplexityN(state.range(0));
}

void BackSetSeries(benchmark::State& state) {
    DataExt const x(EveryThirdTrue(state.range(0)));
    DataExt const n(std::vector<double>(static_cast<std::size_t>(state.range(0)), kSpan));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BackSet(x, n));
    }
    state.SetComplexityN(state.range(0));
}

// The plain walk: every true bar writes its whole span.
std::vector<double> WalkBackSet(std::vector<double> const& x, double span) {
    std::vector<double> out(x.size(), 0.0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] > 0.0) {
            for (std::size_t k = 0; static_cast<double>(k) < span && k <= i; ++k) {
                out[i - k] = 1.0;
            }
        }
    }
    return out;
}

void BackSetWalk(benchmark::State& state) {
    std::vector<double> const x = EveryThirdTrue(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(WalkBackSet(x, kSpan));
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(MaFive)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(BackSetNumber)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(BackSetSeries)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(BackSetWalk)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
