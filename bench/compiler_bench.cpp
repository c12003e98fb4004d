// Compile and Run through the compiler facade over synthetic bars, from
// 5,000 to 1,000,000 rows, so the growth with the row count is measured.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bench_series.h"
#include "compiler/compiler.h"
#include "util/json_writer.h"

namespace {

using Rows = std::vector<std::map<std::string, std::string>>;

const char* const kSimple = "MA5: MA(C,5);";
const char* const kFourLines =
    "A := MA(C,5);\n"
    "B := EMA2(C,10);\n"
    "D: (A - B) * 100 / (A + B);\n"
    "E: A > B AND C > A, COLORRED;\n";

// A deterministic random walk; texts as the binding would hand them over.
Rows MakeRows(std::int64_t count) {
    Rows rows;
    rows.reserve(static_cast<std::size_t>(count));
    std::uint64_t state = bench_series::kSeed;
    double close = 100.0;
    for (std::int64_t i = 0; i < count; ++i) {
        // Advances state in place, so the return value is not needed. The step and the volume
        // below both derive from this one draw.
        bench_series::Next(state);
        // Maps the remainder 0..2000 to -1.0..1.0 in steps of 0.001: 1500 gives 0.5.
        const double step = static_cast<double>(state % 2001) / 1000.0 - 1.0;
        const double open = close;
        // Holds the close at 1.0 or above, which keeps the low, 0.5 under the smaller of open and
        // close, at 0.5 or more.
        close = close + step > 1.0 ? close + step : 1.0;
        const double high = (open > close ? open : close) + 0.5;
        const double low = (open < close ? open : close) - 0.5;
        rows.push_back({{"o", JsonWriter::Double(open)},
                        {"h", JsonWriter::Double(high)},
                        {"l", JsonWriter::Double(low)},
                        {"c", JsonWriter::Double(close)},
                        {"v", std::to_string(1000 + state % 9000)},
                        {"t", std::to_string(1500000000000LL + i * 60000LL)}});
    }
    return rows;
}

// Builds the rows for each count once and keeps them until the program ends. Adding to a std::map
// does not move its other elements, so references returned earlier stay valid.
Rows const& SharedRows(std::int64_t count) {
    static std::map<std::int64_t, Rows> cache;
    auto found = cache.find(count);
    if (found == cache.end()) {
        found = cache.emplace(count, MakeRows(count)).first;
    }
    return found->second;
}

void Compile(benchmark::State& state, const char* formula) {
    for (auto _ : state) {
        // Constructed inside the loop, so each timed pass covers building and destroying the
        // compiler as well as compiling.
        Compiler compiler(formula);
        benchmark::DoNotOptimize(compiler.Compile());
    }
}

void Run(benchmark::State& state, const char* formula) {
    Compiler compiler(formula);
    // Loading the rows and compiling happen before the loop, so only Run is timed. A non-empty
    // result from Compile counts as failure and skips the benchmark.
    compiler.Data(SharedRows(state.range(0)));
    if (!compiler.Compile().empty()) {
        state.SkipWithError("compile failed");
        return;
    }
    compiler.Period(1);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = compiler.Run();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetComplexityN(state.range(0));
    state.counters["json_bytes"] = static_cast<double>(bytes);
}

void CompileAndRun(benchmark::State& state, const char* formula) {
    // One compiler, loaded with the rows once, serves all passes; the loop times recompiling and
    // running on that same object.
    Compiler compiler(formula);
    compiler.Data(SharedRows(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(compiler.Compile());
        benchmark::DoNotOptimize(compiler.Run());
    }
    state.SetComplexityN(state.range(0));
}

// Shared setup for the benchmarks that take a row count. The linear fit relies on the
// SetComplexityN call each of them makes after its loop.
void Rows_(benchmark::internal::Benchmark* bench) {
    bench->Arg(5000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oN);
}

// Compile loads no rows, so it takes no size argument and skips Rows_.
BENCHMARK_CAPTURE(Compile, ma5, kSimple)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Compile, four_lines, kFourLines)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Run, ma5, kSimple)->Apply(Rows_);
BENCHMARK_CAPTURE(Run, four_lines, kFourLines)->Apply(Rows_);
BENCHMARK_CAPTURE(CompileAndRun, ma5, kSimple)->Apply(Rows_);
BENCHMARK_CAPTURE(CompileAndRun, four_lines, kFourLines)->Apply(Rows_);

}  // namespace

// Expands to main(), so a program that links this file must not define another.
BENCHMARK_MAIN();
