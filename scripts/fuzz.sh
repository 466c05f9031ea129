#!/usr/bin/env bash
# Fuzzes the core's level field and hero buttons for a while (default 60 s),
# or with --replay runs every input of the corpus once (a few seconds).
# Usage: scripts/fuzz.sh [seconds | --replay]
# Builds with clang in build/fuzz and fuzzes a working copy of fuzz/corpus kept
# there, so the seeds in the tree are never written to. A broken invariant or a
# sanitizer report stops the run, leaves the input in build/fuzz/artifacts and
# makes this script fail.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
case $seconds in
  --replay) ;;
  '' | *[!0-9]*) echo "usage: $0 [seconds | --replay]" >&2; exit 2 ;;
esac

"$top/scripts/ensure-packages.sh" clang libclang-rt-14-dev cmake ninja-build

build="$top/build/fuzz"
(cd "$top" && cmake --preset fuzz && cmake --build --preset fuzz --target level_field_fuzz)

# The working corpus grows from run to run; the tree's seeds are added anew.
corpus="$build/corpus"
artifacts="$build/artifacts"
mkdir -p "$corpus" "$artifacts"
cp -- "$top"/fuzz/corpus/* "$corpus"/

status=0
if [ "$seconds" = --replay ]; then
  # -runs=0: each input of the corpus once, nothing new.
  "$build/fuzz/level_field_fuzz" -runs=0 -max_len=256 -artifact_prefix="$artifacts/" "$corpus" || status=$?
else
  "$build/fuzz/level_field_fuzz" -max_total_time="$seconds" -max_len=256 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" || status=$?
fi
if [ "$status" -ne 0 ]; then
  echo "fuzz: failed (exit $status); reproduce with: $build/fuzz/level_field_fuzz $artifacts/<file>" >&2
  exit "$status"
fi
if [ "$seconds" = --replay ]; then
  echo "fuzz: every input of $corpus ran without failure"
else
  echo "fuzz: no failure in $seconds s; corpus in $corpus"
fi
