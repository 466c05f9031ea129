#!/usr/bin/env bash
# Builds the program and starts it from its build folder, where armor.html lies.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/packages.sh"
"$top/scripts/ensure-packages.sh" "${RUN_PACKAGES[@]}"

cd "$top"
cmake --preset release
cmake --build --preset release --target vellmar-heroes
cd build/release/app
exec ./vellmar-heroes
