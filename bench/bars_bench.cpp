// BACKSET over 1,000 to 1,000,000 bars with a true bar on every third bar and
// spans of 10,000 bars, as a number and as a series: one backward walk writes
// each bar once, so the cost stays linear in the bars however long and
// however many the spans are. MA(C,5) over the same bars is the baseline of
// the same run (one constant step per bar); the plain walk that writes every
// span in full, the one the differential test holds BACKSET to
// (tests/support/walks/bars.h), is measured beside them up to 100,000 bars.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_series.h"
#include "strategy/reference/backset_strategy.h"
#include "strategy/reference/ma_strategy.h"
#include "support/walks/bars.h"

namespace {

using bench_series::Measure;

constexpr double kSpan = 10000.0;

std::vector<double> EveryThirdTrue(std::int64_t bars) {
    std::vector<double> out(static_cast<std::size_t>(bars), 0.0);
    for (std::size_t i = 0; i < out.size(); i += 3) {
        out[i] = 1.0;
    }
    return out;
}

void MaFive(benchmark::State& state) {
    DataExt const close(bench_series::Price(state.range(0)));
    Measure(state, [&] { return Ma(close, 5); });
}

void BackSetNumber(benchmark::State& state) {
    DataExt const x(EveryThirdTrue(state.range(0)));
    Measure(state, [&] { return BackSet(x, kSpan); });
}

void BackSetSeries(benchmark::State& state) {
    DataExt const x(EveryThirdTrue(state.range(0)));
    DataExt const n(bench_series::Constant(state.range(0), kSpan));
    Measure(state, [&] { return BackSet(x, n); });
}

void BackSetWalk(benchmark::State& state) {
    std::vector<double> const x = EveryThirdTrue(state.range(0));
    Measure(state, [&] { return walks::WalkBackSet(x, nullptr, kSpan); });
}

}  // namespace

BENCHMARK(MaFive)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(BackSetNumber)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(BackSetSeries)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(BackSetWalk)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
