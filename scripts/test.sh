#!/usr/bin/env bash
# Builds everything with the tests and the benchmarks (built, not run: their
# figures are scripts/bench.sh's) and runs every test: the suite as it ships,
# the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, and
# the fuzzer of the core: here a replay of its corpus (seconds), in CI
# (CI=true) a minute of fuzzing. Window tests use Qt's offscreen platform, or
# an X server of their own, so no display is needed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/packages.sh"
"$top/scripts/ensure-packages.sh" "${TEST_PACKAGES[@]}"

jobs=$(nproc 2>/dev/null || echo 2)

# Warnings are errors here, so none gets past the test command.
build="$top/build/test"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVELLMAR_BUILD_TESTS=ON -DVELLMAR_BENCH=ON
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"

# Any sanitizer report ends the test that made it with a failure. The
# packaging checks and the screen-reader run add no code of the program's to
# what the other tests run (the accessibility tree is read in both passes),
# and under the sanitizers Orca's timing would be tested rather than ours.
sanitized="$top/build/sanitize"
cmake -S "$top" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVELLMAR_BUILD_TESTS=ON -DVELLMAR_SANITIZE=ON
cmake --build "$sanitized" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$sanitized" --output-on-failure -j "$jobs" -LE "packaging|screen-reader"

if [ "${CI:-}" = true ]; then
  "$top/scripts/fuzz.sh" 60
else
  "$top/scripts/fuzz.sh" --replay
fi
