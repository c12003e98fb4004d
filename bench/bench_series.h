// What the benchmarks of the function library share: one seeded xorshift
// stream, the synthetic prices and series they feed the functions, and the
// timing loop of a benchmark that grows with the bars.
#ifndef FORMULA_BENCH_BENCH_SERIES_H
#define FORMULA_BENCH_BENCH_SERIES_H

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "compiler/values.h"
#include "strategy/util/strategy_rules.h"

namespace bench_series {

constexpr std::uint64_t kSeed = 88172645463325252ull;

inline std::uint64_t Next(std::uint64_t& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

// A price that wanders from 100 by up to 1 a bar in steps of 0.001. With
// `marker_one_in` set, a second draw per bar puts the no-value marker on about
// one bar in that many.
inline std::vector<double> Price(std::int64_t bars, std::uint64_t seed = kSeed,
                                 std::uint64_t marker_one_in = 0) {
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(bars));
    double value = 100.0;
    for (std::int64_t i = 0; i < bars; ++i) {
        value += static_cast<double>(Next(seed) % 2001) / 1000.0 - 1.0;
        out.push_back(marker_one_in != 0 && Next(seed) % marker_one_in == 0 ? values::kNoValue : value);
    }
    return out;
}

// A price that wanders from 100 in steps of 0.01, so ties are common.
inline std::vector<double> TickPrice(std::int64_t bars, std::uint64_t seed = kSeed) {
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(bars));
    double value = 100.0;
    for (std::int64_t i = 0; i < bars; ++i) {
        value += static_cast<double>(static_cast<int>(Next(seed) % 201) - 100) / 100.0;
        out.push_back(value);
    }
    return out;
}

// The same value on every bar: a series N that holds one window length.
inline std::vector<double> Constant(std::int64_t bars, double value) {
    return std::vector<double>(static_cast<std::size_t>(bars), value);
}

// 1, 2, 3, ...: the window of every bar reaches back to the first.
inline std::vector<double> BarsSoFar(std::int64_t bars) {
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(bars));
    for (std::int64_t i = 0; i < bars; ++i) {
        out.push_back(static_cast<double>(i + 1));
    }
    return out;
}

// Times `run` as the benchmark, whose first argument is the bar count.
template <typename Run>
void Measure(benchmark::State& state, Run run) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(run());
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace bench_series

#endif
