// libFuzzer target: the input is a formula text. It is compiled and, when it
// compiles, run over several bar sets; every returned text must be JSON.
// Sanitizers catch memory and undefined-behaviour faults on the way.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "compiler/compiler.h"
#include "fuzz_bars.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Rows kAwkward = fuzz::AwkwardBars();
    static const fuzz::Rows kNone;
    static const fuzz::Rows kOne(kAwkward.begin(), kAwkward.begin() + 1);

    std::string formula(reinterpret_cast<const char*>(data), size);
    Compiler compiler(formula);
    std::string compiled = compiler.Compile();
    fuzz::CheckJson(compiled, true, "Compile", formula);
    if (!compiled.empty()) {
        return 0;
    }

    // Runs share the evaluator's variables, so later runs also see values
    // left by a run over a different number of bars.
    struct RunSpec {
        const fuzz::Rows* rows;
        std::uint64_t period;
    };
    const RunSpec runs[] = {
        {&kAwkward, 5},
        {&kNone, 0},
        {&kOne, std::numeric_limits<std::uint64_t>::max()},
        {&kAwkward, 1440},
    };
    for (auto const& run : runs) {
        compiler.Data(*run.rows);
        compiler.Period(run.period);
        fuzz::CheckJson(compiler.Run(), false, "Run", formula);
    }

    // A second compilation replaces the evaluator; it must still run.
    fuzz::CheckJson(compiler.Compile(), true, "second Compile", formula);
    fuzz::CheckJson(compiler.Run(), false, "Run after second Compile", formula);
    return 0;
}
