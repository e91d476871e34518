#!/bin/sh
# Builds the fuzz targets with clang (fuzzer, address and undefined behaviour
# sanitizers over the whole tree) and runs each for a set time on a corpus
# seeded by the project's own writers. Runs in a loopback-only network
# namespace like the tests. Prints the executions of every target; exits
# non-zero when a target found something (its input is in <out>/artifacts).
#
#   scripts/run-fuzz.sh [out folder] [seconds per target]
#   FUZZ_TARGETS="pagerecord xmodem" scripts/run-fuzz.sh   (a choice of targets:
#   only those and what they link are built)
#   FUZZ_JOBS=2 scripts/run-fuzz.sh   (compile jobs at once; the processors by default)
set -u
OUT=${1:-out-fuzz}
SECONDS_EACH=${2:-60}
SRC=$(cd "$(dirname "$0")/.." && pwd)
cd "$SRC"

SANITIZE="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
if [ ! -f "$OUT/build.ninja" ]; then
    cmake -S . -B "$OUT" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_C_FLAGS="$SANITIZE" -DCMAKE_CXX_FLAGS="$SANITIZE" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DBUILD_TESTING=OFF -DLUMERA_FUZZ=ON || exit 1
fi
JOBS=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ -n "${FUZZ_TARGETS:-}" ]; then
    BUILD_TARGETS=$(for name in $FUZZ_TARGETS; do printf 'fuzz_%s ' "$name"; done)
else
    BUILD_TARGETS=lumera_fuzz_targets
fi
# shellcheck disable=SC2086
cmake --build "$OUT" -j "$JOBS" --target $BUILD_TARGETS || exit 1

TARGETS=${FUZZ_TARGETS:-$(cd "$OUT/fuzzers" && ls fuzz_* | sed 's/^fuzz_//')}
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
RUN=""
if unshare -n true 2>/dev/null; then
    RUN="unshare -n"
else
    echo "run-fuzz: unshare refused; fuzzing without a private network namespace" >&2
fi

failed=0
summary=""
for name in $TARGETS; do
    program="$OUT/fuzzers/fuzz_$name"
    corpus="$OUT/corpus/$name"
    mkdir -p "$corpus" "$OUT/artifacts" "$OUT/logs"
    LUMERA_FUZZ_SEEDS="$corpus" $RUN "$program" >/dev/null 2>&1
    log="$OUT/logs/$name.log"
    # Leaks are not looked for (ASAN_OPTIONS above); libFuzzer is told too,
    # or it runs every input that allocates more than it frees a second time.
    $RUN "$program" -max_total_time="$SECONDS_EACH" -timeout=30 -rss_limit_mb=2560 -malloc_limit_mb=1024 -detect_leaks=0 \
        -print_final_stats=1 -artifact_prefix="$OUT/artifacts/$name-" "$corpus" >"$log" 2>&1
    result=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    [ -n "$runs" ] || runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
    if [ "$result" -ne 0 ]; then
        failed=1
        summary="$summary$name: FOUND SOMETHING after ${runs:-?} executions (see $log)\n"
    else
        summary="$summary$name: ${runs:-?} executions, nothing found\n"
    fi
done
printf "%b" "$summary"
exit $failed
