#!/bin/sh
# A long random walk through the program's windows, for a developer:
#   scripts/random-events.sh [ACTIONS [SEED]]     (default 50000 actions, the test's own seed)
# BUILD=build-sanitize runs it in the sanitizer build (configured as scripts/test.sh does).
# A failure prints the seed and the step, and the env to replay it.
set -eu
cd "$(dirname "$0")/.."
build="${BUILD:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    echo "no build in $build: run scripts/test.sh first (or set BUILD)" >&2
    exit 2
fi
cmake --build "$build" --target random_test -j"$(nproc)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(pwd)/scripts/lsan.supp}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export VELMAR_STEPS="${1:-50000}"
if [ $# -ge 2 ]; then
    export VELMAR_SEED="$2"
fi
exec "$build/tests/random/random_test" --gtest_filter='RandomEvents.*'
