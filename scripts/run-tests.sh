#!/bin/sh
# Runs the test suite inside a network namespace that has only loopback, so
# nothing a test starts can reach another host. Falls back to a plain run when
# the namespace is refused (and says so).
#
#   scripts/run-tests.sh [out folder] [ctest arguments...]
set -u
OUT=${1:-out}
[ $# -gt 0 ] && shift
JOBS=$(nproc 2>/dev/null || echo 2)
CTEST="ctest --test-dir $OUT --output-on-failure -j$JOBS $*"

if unshare -n true 2>/dev/null; then
    exec unshare -n sh -c "ip link set lo up && $CTEST"
fi
echo "run-tests: unshare refused; running the tests without a private network namespace" >&2
exec sh -c "$CTEST"
