// SUMBARS over 100,000 bars: a threshold that is never reached makes the
// plain walk go back to bar 0 from every bar (bars^2 / 2 additions); the
// library answers such bars from prefix sums. The walk is the one the
// differential test holds SUMBARS to (tests/support/walks/products.h). Each
// figure is also given as "x_upnday": its time over that of UPNDAY (one pass
// over the same bars), measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

#include "bench_series.h"
#include "strategy/logic/upnday_strategy.h"
#include "strategy/reference/sumbars_strategy.h"
#include "support/walks/products.h"

namespace {

constexpr std::int64_t kBars = 100000;

std::vector<double> Values(std::int64_t bars) {
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(bars));
    std::uint64_t state = bench_series::kSeed;
    for (std::int64_t i = 0; i < bars; ++i) {
        out.push_back(static_cast<double>(bench_series::Next(state) % 1000) / 1000.0);  // 0 to 0.999
    }
    return out;
}

// Seconds of one UPNDAY pass over `bars` bars, the mean of enough calls to
// fill a fifth of a second.
double UpNDaySeconds(std::int64_t bars) {
    static std::map<std::int64_t, double> measured;
    auto const found = measured.find(bars);
    if (found != measured.end()) {
        return found->second;
    }
    DataExt const x(Values(bars));
    auto const begin = std::chrono::steady_clock::now();
    std::int64_t calls = 0;
    double seconds = 0.0;
    do {
        benchmark::DoNotOptimize(UpNDay(x, 3.0));
        ++calls;
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    } while (seconds < 0.2);
    return measured[bars] = seconds / static_cast<double>(calls);
}

template <typename Body>
void Timed(benchmark::State& state, Body&& body) {
    double const baseline = UpNDaySeconds(state.range(0));
    auto const begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        body();
    }
    double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.counters["x_upnday"] = seconds / static_cast<double>(state.iterations()) / baseline;
}

void UpNDayPass(benchmark::State& state) {
    DataExt const x(Values(state.range(0)));
    Timed(state, [&] { benchmark::DoNotOptimize(UpNDay(x, 3.0)); });
}

void SumBarsNeverReached(benchmark::State& state) {
    DataExt const x(Values(state.range(0)));
    DataExt const a(bench_series::Constant(state.range(0), 1e12));
    Timed(state, [&] { benchmark::DoNotOptimize(SumBars(x, a)); });
}

void SumBarsNeverReachedWalk(benchmark::State& state) {
    std::vector<double> const x = Values(state.range(0));
    std::vector<double> const a = bench_series::Constant(state.range(0), 1e12);
    Timed(state, [&] { benchmark::DoNotOptimize(walks::WalkSumBars(x, a)); });
}

// A threshold of 5 is reached about ten bars back.
void SumBarsReachedNearby(benchmark::State& state) {
    DataExt const x(Values(state.range(0)));
    DataExt const a(bench_series::Constant(state.range(0), 5.0));
    Timed(state, [&] { benchmark::DoNotOptimize(SumBars(x, a)); });
}

}  // namespace

BENCHMARK(UpNDayPass)->Arg(kBars)->Unit(benchmark::kMicrosecond);
BENCHMARK(SumBarsNeverReached)->Arg(kBars)->Unit(benchmark::kMicrosecond);
BENCHMARK(SumBarsReachedNearby)->Arg(kBars)->Unit(benchmark::kMicrosecond);
BENCHMARK(SumBarsNeverReachedWalk)->Arg(kBars)->Iterations(1)->Unit(benchmark::kMillisecond);
