// libFuzzer target for the built-in functions: the input bytes choose a
// function of the name table, its arguments (awkward numbers, series with
// leading no-value markers, NaN and infinities, texts, drawings, nested
// calls) and the bars, as a formula «X: NAME(args);». The run must not fault
// and its text must be JSON. Set FORMULA_FUZZ_VERBOSE=1 to print each case.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "compiler/common.h"
#include "compiler/compiler.h"
#include "fuzz_bars.h"

namespace {

// Every callable name of the built-in table, in its byte order; the argument
// counts come from the table too.
std::vector<std::string> const& Functions() {
    static const std::vector<std::string> names = Table::Instance()->FunctionNames();
    return names;
}

// 1e321 in digits (the lexer reads no exponent): past the largest double, so
// it reads as +inf.
#define FUZZ_HUGE                                                                              \
    "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" \
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" \
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" \
    "000000000000000000000000000000000000000000000000000"

// Numbers as the lexer reads them (digits and '.', a leading '-' after '(' or
// ','): counts near every conversion boundary, fractions, and infinity.
const char* const kNumbers[] = {
    "0", "1", "2", "3", "5", "10", "20", "0.5", "0.7", "1.5", "2.5", "-1", "-0.5", "-2", "-0",
    "-100000", "100000", "255", "256", "2147483647", "2147483648", "-2147483648", "-2147483649",
    "4294967295", "4294967296", "9223372036854775807", "9223372036854775808",
    "-9223372036854775809", "18446744073709551615", "18446744073709551616", "1.2.3", ".", "..",
    "0.0000001", FUZZ_HUGE,
};

// Series and values of every kind a function may meet. The operators give 0
// for a division by zero, so NaN and the infinities come from the huge
// number: inf, 0 - inf, inf - inf and C * inf (NaN where C is 0).
const char* const kSeries[] = {
    "C", "O", "H", "L", "V", "CLOSE", "BARPOS", "DATE", "TIME", "PERIOD",
    "REF(C,3)",                           // leading no-value markers
    "IF(C>12,C,NULL)",                    // markers inside the series
    "(C-C)/(C-C)", "C/0",                 // 0 on every bar
    FUZZ_HUGE, "0-" FUZZ_HUGE,            // +inf, -inf
    FUZZ_HUGE "-" FUZZ_HUGE,              // NaN
    "C*" FUZZ_HUGE, "IF(C>12,C," FUZZ_HUGE "-" FUZZ_HUGE ")",  // inf, and NaN on some bars
    "SQRT(-1)", "LN(0)", "POW(10,400)",   // NaN and infinities once the math functions exist
    "C>O", "C=C", "NOT(C)", "NULL", "DRAWNULL", "-100000",
    "'abc'", "''", "'COLORRED'", "'\"\\'",  // texts, one with JSON metacharacters
    "COLORRGB(255,0,0)", "COLORRGB(-1,300,1.5)",
    "BARSCOUNT(C)", "CURRBARSCOUNT(C)", "TOTALBARSCOUNT(C)",
};

const char* const kProperties[] = {
    "COLORRED", "LINETHICK2", "NODRAW", "STICK", "COLORRGB(1,2,3)", "DOTLINE", "VOLSTICK",
};

class Builder {
public:
    explicit Builder(FuzzedDataProvider& in) : in_(in) {}

    std::string Number() {
        if (in_.ConsumeBool()) {
            return kNumbers[in_.ConsumeIntegralInRange<std::size_t>(0, std::size(kNumbers) - 1)];
        }
        // An arbitrary finite double in fixed notation (what the lexer can read).
        double d = in_.ConsumeFloatingPoint<double>();
        if (!(d == d) || d > 1e300 || d < -1e300) {
            d = in_.ConsumeIntegral<std::int32_t>();
        }
        return std::to_string(d);
    }

    std::string Call(int depth) {
        std::vector<std::string> const& functions = Functions();
        std::size_t index = in_.ConsumeIntegralInRange<std::size_t>(0, functions.size() - 1);
        std::string const& name = functions[index];
        std::vector<int> counts = Table::Instance()->FunctionParamsCount(name);
        int count = counts.empty() ? 0 : counts[in_.ConsumeIntegralInRange<std::size_t>(0, counts.size() - 1)];
        if (count < 0) {
            count = 3 + 2 * in_.ConsumeIntegralInRange<int>(0, 3);  // any odd count from 3
        }
        std::string text = name;
        if (count > 0 || in_.ConsumeBool()) {
            text += "(";
            for (int i = 0; i < count; ++i) {
                if (i > 0) {
                    text += ",";
                }
                text += Arg(depth + 1);
            }
            text += ")";
        }
        return text;
    }

    std::string Arg(int depth) {
        switch (in_.ConsumeIntegralInRange<int>(0, 5)) {
            case 0:
            case 1:
                return Number();
            case 2:
            case 3:
                return kSeries[in_.ConsumeIntegralInRange<std::size_t>(0, std::size(kSeries) - 1)];
            case 4:
                if (have_vars_) {
                    return in_.ConsumeBool() ? "A" : "B";  // a series or a drawing
                }
                return "C";
            default:
                if (depth < 3) {
                    return Call(depth);
                }
                return Number();
        }
    }

    std::string Formula() {
        std::string text;
        if (in_.ConsumeBool()) {
            have_vars_ = true;
            text += "A:=" + Arg(1) + ";\n";
            text += "B:=" + Call(1) + ";\n";
        }
        std::string call = Call(0);
        text += in_.ConsumeBool() ? "X:" + call : call;
        int properties = in_.ConsumeIntegralInRange<int>(0, 2);
        for (int i = 0; i < properties; ++i) {
            text += ",";
            text += kProperties[in_.ConsumeIntegralInRange<std::size_t>(0, std::size(kProperties) - 1)];
        }
        text += ";";
        return text;
    }

    // Once the input is used up, bars get ordinary prices so that the run
    // still has something to compute on.
    std::string BarText(int bar) {
        if (in_.remaining_bytes() == 0) {
            return std::to_string(10 + bar % 7);
        }
        switch (in_.ConsumeIntegralInRange<int>(0, 12)) {
            case 1:
                return "-100000";
            case 2:
                return in_.ConsumeBool() ? "nan" : "-nan";
            case 3:
                return in_.ConsumeBool() ? "inf" : "-inf";
            case 4:
                return "0";
            case 5:
                return "";
            case 6:
                return in_.ConsumeRandomLengthString(8);
            case 7:
                return in_.ConsumeBool() ? "1e308" : "-1e308";
            case 8:
                return std::to_string(in_.ConsumeIntegral<std::int64_t>());
            case 9: {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.17g", in_.ConsumeFloatingPoint<double>());
                return buf;
            }
            default:
                return std::to_string(in_.ConsumeIntegralInRange<int>(0, 2000) / 10.0);
        }
    }

    int BarCount() {
        return in_.ConsumeBool() ? in_.ConsumeIntegralInRange<int>(1, 40)
                                 : in_.ConsumeIntegralInRange<int>(0, 160);
    }

    fuzz::Rows Bars(int count) {
        fuzz::Rows rows;
        for (int i = 0; i < count; ++i) {
            fuzz::Row row;
            for (const char* key : {"o", "h", "l", "c", "v"}) {
                row[key] = BarText(i);
            }
            row["t"] = in_.remaining_bytes() == 0 || in_.ConsumeBool()
                           ? std::to_string(1609459200000LL + 86400000LL * i)
                           : BarText(i);
            rows.push_back(row);
        }
        return rows;
    }

    std::uint64_t Period() {
        static const std::uint64_t kPeriods[] = {0, 1, 5, 15, 30, 60, 1440, 10080, 43200,
                                                 0xFFFFFFFFull, ~0ull};
        return in_.ConsumeBool() ? kPeriods[in_.ConsumeIntegralInRange<std::size_t>(0, std::size(kPeriods) - 1)]
                                 : in_.ConsumeIntegral<std::uint64_t>();
    }

private:
    FuzzedDataProvider& in_;
    bool have_vars_ = false;
};

}  // namespace

// FORMULA_FUZZ_COUNT=1 prints the number of functions and exits: fuzz/run.sh
// builds one seed per function from it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (Functions().empty()) {
        std::fprintf(stderr, "function_fuzz: the name table has no function\n");
        std::abort();
    }
    if (std::getenv("FORMULA_FUZZ_COUNT") != nullptr) {
        std::printf("%zu\n", Functions().size());
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool verbose = std::getenv("FORMULA_FUZZ_VERBOSE") != nullptr;
    FuzzedDataProvider in(data, size);
    Builder builder(in);
    int bar_count = builder.BarCount();
    std::uint64_t period = builder.Period();
    std::string formula = builder.Formula();
    fuzz::Rows rows = builder.Bars(bar_count);
    if (verbose) {
        std::fprintf(stderr, "formula: %s\nbars: %zu, period: %llu\n", formula.c_str(), rows.size(),
                     static_cast<unsigned long long>(period));
        for (auto const& row : rows) {
            std::fprintf(stderr, "  o=%s h=%s l=%s c=%s v=%s t=%s\n", row.at("o").c_str(),
                         row.at("h").c_str(), row.at("l").c_str(), row.at("c").c_str(),
                         row.at("v").c_str(), row.at("t").c_str());
        }
    }

    Compiler compiler(formula);
    std::string compiled = compiler.Compile();
    fuzz::CheckJson(compiled, true, "Compile", formula);
    if (!compiled.empty()) {
        return 0;
    }
    compiler.Data(rows);
    compiler.Period(period);
    fuzz::CheckJson(compiler.Run(), false, "Run", formula);
    fuzz::CheckJson(compiler.Run(), false, "second Run", formula);
    return 0;
}
