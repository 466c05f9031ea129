#!/usr/bin/env bash
# Builds everything with the tests and runs them all. Window tests use Qt's
# offscreen platform, so no display is needed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/packages.sh"
"$top/scripts/ensure-packages.sh" "${TEST_PACKAGES[@]}"

jobs=$(nproc 2>/dev/null || echo 2)
build="$top/build/test"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLMAR_BUILD_TESTS=ON
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
