#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in their own build
# directory and runs each for a bounded time. Fails on any crash, sanitizer
# report, leak, timeout, memory blow-up or invalid JSON (the targets abort on
# invalid JSON), and on any kept crash input that still fails.
#
#   fuzz/run.sh                 # 60 s formula_fuzz, 30 s function_fuzz
#   FUZZ_SECONDS_FORMULA=600 FUZZ_SECONDS_FUNCTION=300 fuzz/run.sh
#
# Needs clang++ and the compiler-rt libraries (Debian: clang libclang-rt-N-dev, N its major version).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
CXX=${FUZZ_CXX:-clang++}
JOBS=${FUZZ_JOBS:-8}
SECONDS_FORMULA=${FUZZ_SECONDS_FORMULA:-60}
SECONDS_FUNCTION=${FUZZ_SECONDS_FUNCTION:-30}

# Can $CXX link a libFuzzer program? (clang with compiler-rt's fuzzer library)
can_link_fuzzer() {
    command -v "$CXX" >/dev/null 2>&1 || return 1
    local dir
    dir=$(mktemp -d)
    printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
        'extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }' >"$dir/probe.cpp"
    "$CXX" -fsanitize=fuzzer,address,undefined "$dir/probe.cpp" -o "$dir/probe" >/dev/null 2>&1
    local ok=$?
    rm -rf "$dir"
    return $ok
}

if ! can_link_fuzzer; then
    if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
        echo "fuzz/run.sh: installing clang and its compiler-rt libraries"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q >/dev/null
        command -v clang++ >/dev/null || apt-get install -y -q clang >/dev/null
        # The runtime package carries clang's major version in its name.
        ver=$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
        apt-get install -y -q "libclang-rt-${ver:-14}-dev" >/dev/null
    fi
    if ! can_link_fuzzer; then
        echo "fuzz/run.sh: $CXX cannot build libFuzzer targets (apt-get install clang libclang-rt-<clang major version>-dev)" >&2
        exit 1
    fi
fi

mkdir -p "$BUILD"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_CXX_COMPILER="$CXX" -DCMAKE_BUILD_TYPE=Debug \
      -DFORMULA_FUZZ=ON -DFORMULA_BENCH=OFF >"$BUILD/configure.log" 2>&1 ||
    { cat "$BUILD/configure.log" >&2; exit 1; }
cmake --build "$BUILD" --target formula_fuzz function_fuzz -j "$JOBS"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

WORK=$BUILD/fuzz-work
ARTIFACTS=$BUILD/fuzz-artifacts
mkdir -p "$WORK" "$ARTIFACTS"

# Seeds for the formula target: the committed corpus plus every formula of
# the case files (tests/cases/*.cases), cut to the maximal input length.
CASE_SEEDS=$WORK/case-formulas
rm -rf "$CASE_SEEDS"
mkdir -p "$CASE_SEEDS"
for cases in "$ROOT"/tests/cases/*.cases; do
    [ -e "$cases" ] || continue
    awk -v out="$CASE_SEEDS" -v file="$(basename "$cases" .cases)" -v max=4096 '
        function flush() {
            if (name != "" && have) {
                path = out "/" file "-" name ".txt"
                printf "%s", formula > path
                close(path)
            }
            name = ""; formula = ""; have = 0
        }
        function add(text) {
            if (length(formula) + length(text) <= max) formula = formula text
        }
        /^[ \t]*$/ { flush(); next }
        /^[ \t]*#/ { next }
        /^case:/ { flush(); name = $0; sub(/^case:[ \t]*/, "", name); gsub(/[^A-Za-z0-9_]/, "_", name); next }
        /^formula:/ {
            text = $0; sub(/^formula:[ \t]?/, "", text); sub(/[ \t]+$/, "", text); sub(/^[ \t]+/, "", text)
            if (have) add("\n")
            add(text); have = 1; next
        }
        /^formula\+:/ {
            text = $0; sub(/^formula\+:[ \t]?/, "", text); sub(/[ \t]+$/, "", text); sub(/^[ \t]+/, "", text)
            add(text); have = 1; next
        }
        /^formula\+ [0-9]+:/ {
            n = $2; sub(/:$/, "", n); text = $0
            sub(/^formula\+ [0-9]+:[ \t]?/, "", text); sub(/[ \t]+$/, "", text); sub(/^[ \t]+/, "", text)
            for (k = 0; k < n && length(formula) + length(text) <= max; k++) formula = formula text
            have = 1; next
        }
        END { flush() }
    ' "$cases"
done
echo "fuzz/run.sh: $(ls "$CASE_SEEDS" | wc -l) seed formulas from tests/cases"

# Seeds for the function target: one per function of the name table (the
# target prints their number), so every built-in is tried from the start. The
# target takes its choices from the END of the input, in this order: bar count
# (flag, count), period (flag, index), shared variables (flag), then the
# function index; the bytes in front feed the arguments and the bars.
FUNCTION_SEEDS=$WORK/function-seeds
rm -rf "$FUNCTION_SEEDS"
mkdir -p "$FUNCTION_SEEDS"
FUNCTION_COUNT=$(FORMULA_FUZZ_COUNT=1 "$BUILD/fuzz/function_fuzz" 2>/dev/null | head -n 1) || true
if ! [[ "$FUNCTION_COUNT" =~ ^[0-9]+$ ]] || [ "$FUNCTION_COUNT" -lt 1 ] || [ "$FUNCTION_COUNT" -gt 256 ]; then
    echo "fuzz/run.sh: function_fuzz gives no function count (\"$FUNCTION_COUNT\")" >&2
    exit 1
fi
for i in $(seq 0 $((FUNCTION_COUNT - 1))); do
    # Read backwards, the front bytes give the arguments C, 5, C, 5, ... (all
    # odd, so the flags after them are set: "X:" and a property), then the
    # first bar texts; the tail gives 20 to 40 bars, one of the listed
    # periods, no shared variables, and function i.
    printf "$(printf '\\x27\\x01\\x01\\x21\\x03%.0s' $(seq 7))" >"$FUNCTION_SEEDS/fn-$i"
    printf "$(printf '\\x%02x\\x00\\x%02x\\x01\\x%02x\\x01' "$i" $((i % 11)) $((19 + i % 21)))" \
        >>"$FUNCTION_SEEDS/fn-$i"
done

status=0

# The seeds must reach every function; the target prints each formula it builds.
seed_coverage() {
    local reached
    reached=$(FORMULA_FUZZ_VERBOSE=1 "$BUILD/fuzz/function_fuzz" "$FUNCTION_SEEDS"/* 2>&1 |
        sed -n -E 's/^formula: (X:)?([A-Z0-9]+).*/\2/p' | sort -u | wc -l) || true
    if [ "$reached" -ne "$FUNCTION_COUNT" ]; then
        echo "fuzz/run.sh: the function seeds reach $reached of $FUNCTION_COUNT functions" >&2
        status=1
    fi
}

# Kept crash inputs must not fail any more (each file is run once).
replay() {
    local target=$1 dir=$ROOT/fuzz/crashes-found/$1
    [ -d "$dir" ] || return 0
    local files=("$dir"/*)
    [ -e "${files[0]}" ] || return 0
    echo "fuzz/run.sh: replaying ${#files[@]} kept inputs of $target"
    if ! "$BUILD/fuzz/$target" -timeout=10 -rss_limit_mb=2048 "${files[@]}" >"$WORK/$target-replay.log" 2>&1; then
        echo "fuzz/run.sh: a kept input of $target still fails:" >&2
        tail -n 60 "$WORK/$target-replay.log" >&2
        status=1
    fi
}

# fuzz TARGET SECONDS [FLAG...] -- SEED_DIR...: new inputs go to the work
# corpus (the first directory), the seed directories are only read.
fuzz() {
    local target=$1 seconds=$2
    shift 2
    local flags=()
    while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do flags+=("$1"); shift; done
    [ "$#" -gt 0 ] && shift
    mkdir -p "$WORK/corpus-$target"
    echo "fuzz/run.sh: $target for ${seconds}s"
    if ! "$BUILD/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
            -rss_limit_mb=2048 -close_fd_mask=1 -print_final_stats=1 \
            -artifact_prefix="$ARTIFACTS/$target-" "${flags[@]}" \
            "$WORK/corpus-$target" "$@" >"$WORK/$target.log" 2>&1; then
        echo "fuzz/run.sh: $target FAILED; input kept under $ARTIFACTS:" >&2
        tail -n 80 "$WORK/$target.log" >&2
        status=1
    else
        grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::new_units_added)' \
            "$WORK/$target.log" || true
    fi
}

seed_coverage
replay formula_fuzz
replay function_fuzz
fuzz formula_fuzz "$SECONDS_FORMULA" -dict="$ROOT/fuzz/formula.dict" -- \
    "$ROOT/fuzz/corpus/formula" "$CASE_SEEDS"
fuzz function_fuzz "$SECONDS_FUNCTION" -- "$FUNCTION_SEEDS"

if [ "$status" -eq 0 ]; then
    echo "fuzz/run.sh: no crash, sanitizer report, timeout or invalid JSON"
fi
exit "$status"
