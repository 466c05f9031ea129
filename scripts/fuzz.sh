#!/usr/bin/env bash
# Fuzzes the core's level field and hero buttons for a while (default 60 s).
# Usage: scripts/fuzz.sh [seconds]
# Builds with clang in build/fuzz and fuzzes a working copy of fuzz/corpus kept
# there, so the seeds in the tree are never written to. A broken invariant or a
# sanitizer report stops the run, leaves the input in build/fuzz/artifacts and
# makes this script fail.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
case $seconds in
  '' | *[!0-9]*) echo "usage: $0 [seconds]" >&2; exit 2 ;;
esac

"$top/scripts/ensure-packages.sh" clang libclang-rt-14-dev cmake ninja-build

build="$top/build/fuzz"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVELLMAR_FUZZ=ON -DVELLMAR_BUILD_GUI=OFF -DVELLMAR_BUILD_TESTS=OFF
cmake --build "$build" --target level_field_fuzz

# The working corpus grows from run to run; the tree's seeds are added anew.
corpus="$build/corpus"
artifacts="$build/artifacts"
mkdir -p "$corpus" "$artifacts"
cp -- "$top"/fuzz/corpus/* "$corpus"/

status=0
"$build/fuzz/level_field_fuzz" -max_total_time="$seconds" -max_len=256 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$corpus" || status=$?
if [ "$status" -ne 0 ]; then
  echo "fuzz: failed (exit $status); reproduce with: $build/fuzz/level_field_fuzz $artifacts/<file>" >&2
  exit "$status"
fi
echo "fuzz: no failure in $seconds s; corpus in $corpus"
