// The count forms of the statistics family over 1,000,000 bars, windows of 20
// and 250. The dispersion functions and COVAR/RELATE take their deviations
// afresh over each window, so they grow with the window; SLOPE and FORCAST
// keep running sums only. Each benchmark also times MA(X,N) of the same size
// in the same run and reports its own time as the counter x_MA (time of the
// function / time of MA), so the ratio does not depend on the machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench_series.h"
#include "strategy/reference/ma_strategy.h"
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

namespace {

constexpr std::int64_t kBars = 1000000;

using Clock = std::chrono::steady_clock;

template <typename Work>
double SecondsPerCall(Work&& work, int calls) {
    auto const start = Clock::now();
    for (int k = 0; k < calls; ++k) {
        benchmark::DoNotOptimize(work());
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / calls;
}

// Runs `work` as the benchmark and sets x_MA against MA(x, n) timed here.
template <typename Work>
void AgainstMa(benchmark::State& state, DataExt const& x, Work&& work) {
    std::uint64_t const n = static_cast<std::uint64_t>(state.range(0));
    double const ma = SecondsPerCall([&] { return Ma(x, n); }, 5);
    std::int64_t calls = 0;
    auto const start = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(work(n));
        ++calls;
    }
    double const own = std::chrono::duration<double>(Clock::now() - start).count() /
                       static_cast<double>(calls > 0 ? calls : 1);
    state.counters["x_MA"] = own / ma;
    state.SetItemsProcessed(state.iterations() * kBars);
}

DataExt const& Close() {
    static DataExt const x(bench_series::Price(kBars));
    return x;
}

DataExt const& Other() {
    static DataExt const y(bench_series::Price(kBars, 1234567));
    return y;
}

void MaCount(benchmark::State& state) {
    AgainstMa(state, Close(), [](std::uint64_t n) { return Ma(Close(), n); });
}
void AveDevCount(benchmark::State& state) {
    AgainstMa(state, Close(), [](std::uint64_t n) { return AveDev(Close(), n); });
}
void DevSqCount(benchmark::State& state) {
    AgainstMa(state, Close(), [](std::uint64_t n) { return DevSq(Close(), n); });
}
void VarCount(benchmark::State& state) {
    AgainstMa(state, Close(), [](std::uint64_t n) { return Var(Close(), n); });
}
void VarpCount(benchmark::State& state) {
    AgainstMa(state, Close(), [](std::uint64_t n) { return Varp(Close(), n); });
}
void StdCount(benchmark::State& state) {
    AgainstMa(state, Close(), [](std::uint64_t n) { return Std(Close(), n); });
}
void StdpCount(benchmark::State& state) {
    AgainstMa(state, Close(), [](std::uint64_t n) { return Stdp(Close(), n); });
}
void CovarCount(benchmark::State& state) {
    AgainstMa(state, Close(), [](std::uint64_t n) { return Covar(Close(), Other(), n); });
}
void RelateCount(benchmark::State& state) {
    AgainstMa(state, Close(), [](std::uint64_t n) { return Relate(Close(), Other(), n); });
}
void SlopeCount(benchmark::State& state) {
    AgainstMa(state, Close(), [](std::uint64_t n) { return Slope(Close(), n); });
}
void ForcastCount(benchmark::State& state) {
    AgainstMa(state, Close(), [](std::uint64_t n) { return Forcast(Close(), n); });
}

void Windows(benchmark::internal::Benchmark* b) { b->Arg(20)->Arg(250)->Unit(benchmark::kMillisecond); }

}  // namespace

BENCHMARK(MaCount)->Apply(Windows);
BENCHMARK(AveDevCount)->Apply(Windows);
BENCHMARK(DevSqCount)->Apply(Windows);
BENCHMARK(VarCount)->Apply(Windows);
BENCHMARK(VarpCount)->Apply(Windows);
BENCHMARK(StdCount)->Apply(Windows);
BENCHMARK(StdpCount)->Apply(Windows);
BENCHMARK(CovarCount)->Apply(Windows);
BENCHMARK(RelateCount)->Apply(Windows);
BENCHMARK(SlopeCount)->Apply(Windows);
BENCHMARK(ForcastCount)->Apply(Windows);
