#!/bin/sh
# Builds the tree with AddressSanitizer and UndefinedBehaviorSanitizer into its
# own folder and runs tests there, in the same loopback-only namespace as
# `make test`. Any sanitizer report fails the test that caused it.
#
#   scripts/run-sanitize.sh [out folder] [test name pattern]
#
# Only the tests whose names match the pattern (a ctest -R expression) are
# built and run; "." takes the whole suite. Debug keeps Qt's and our own
# assertions on; -O1 keeps the tests from crawling while the reports still
# point at the right lines. The fuzz targets are tests here too
# (test_fuzz_<name>), each run over the seeds its own writers make.
set -u
OUT=${1:-out-sanitize}
SCOPE=${2:-.}
SRC=$(cd "$(dirname "$0")/.." && pwd)
cd "$SRC"

SANITIZE="-fsanitize=address,undefined -fno-omit-frame-pointer -O1 -g1"
if [ ! -f "$OUT/build.ninja" ]; then
    cmake -S . -B "$OUT" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_C_FLAGS_DEBUG="$SANITIZE" -DCMAKE_CXX_FLAGS_DEBUG="$SANITIZE" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" -DLUMERA_FUZZ_SEED_TESTS=ON || exit 1
elif ! grep -q '^LUMERA_FUZZ_SEED_TESTS:BOOL=ON$' "$OUT/CMakeCache.txt"; then
    # A tree configured before the fuzz targets were tests here.
    cmake -S . -B "$OUT" -DLUMERA_FUZZ_SEED_TESTS=ON >/dev/null || exit 1
fi
if [ "$SCOPE" = "." ]; then
    cmake --build "$OUT" || exit 1
else
    # Configure first so the list of tests is current, then build only the
    # test programs in scope (with what they depend on).
    cmake --build "$OUT" --target rebuild_cache >/dev/null || exit 1
    targets=$(ctest --test-dir "$OUT" -N -R "$SCOPE" | sed -n 's/^ *Test *#[0-9]*: *//p')
    [ -n "$targets" ] || { echo "run-sanitize: no test matches $SCOPE" >&2; exit 1; }
    # shellcheck disable=SC2086
    cmake --build "$OUT" --target $targets || exit 1
fi

SUPP="$SRC/scripts/sanitize"
# Whole stacks on every allocation, so a leak is matched by where Qt made it
# rather than by the one frame a library without frame pointers gives.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$SUPP/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$SUPP/ubsan.supp"
exec "$SRC/scripts/run-tests.sh" "$OUT" -R "'$SCOPE'"
