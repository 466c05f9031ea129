#!/usr/bin/env bash
# Builds the program and starts it from its build folder, where armor.html lies.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/packages.sh"
"$top/scripts/ensure-packages.sh" "${RUN_PACKAGES[@]}"

build="$top/build/release"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLMAR_BUILD_TESTS=OFF
cmake --build "$build" --target vellmar-heroes
cd "$build/app"
exec ./vellmar-heroes
