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

jobs=${VELLMAR_JOBS:-$(nproc 2>/dev/null || echo 2)}

# The presets (CMakePresets.json) name the folders, build/test and
# build/sanitize. Warnings are errors in both, so none gets past the test
# command.
cd "$top"
cmake --preset test
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$jobs"

# Any sanitizer report ends the test that made it with a failure. The
# packaging checks and the screen-reader run add no code of the program's to
# what the other tests run (the accessibility tree is read in both passes),
# and under the sanitizers Orca's timing would be tested rather than ours:
# the preset leaves out those labels.
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

if [ "${CI:-}" = true ]; then
  "$top/scripts/fuzz.sh" 60
else
  "$top/scripts/fuzz.sh" --replay
fi
