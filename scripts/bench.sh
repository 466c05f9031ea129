#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all: the core's operations,
# a level change through the real window, and the program's start-up against
# an empty Qt window (whole processes, offscreen and under Xvfb), with peak
# memory, and the instruction counts of both, which do not wander with the
# machine's load. Figures and how to read them: docs/benchmarks.md.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/packages.sh"
"$top/scripts/ensure-packages.sh" "${RUN_PACKAGES[@]}" libbenchmark-dev hyperfine time xvfb python3 valgrind \
  libxcb1-dev

build="$top/build/bench"
(cd "$top" && cmake --preset bench && cmake --build --preset bench)

echo "== core operations"
"$build/bench/core_bench"
echo "== level change through the window"
QT_QPA_PLATFORM=offscreen "$build/bench/window_bench"

startup="$build/bench/startup_bench"
ratio="$top/bench/startup_ratio.py"
xvfb=("$top/scripts/with-xvfb.sh")
cd "$build/app"
echo "== start-up, offscreen"
QT_QPA_PLATFORM=offscreen hyperfine -N --warmup 5 --runs 50 "$startup real" "$startup empty"
QT_QPA_PLATFORM=offscreen "$ratio" "$startup"
echo "== start-up, Xvfb"
QT_QPA_PLATFORM=xcb "${xvfb[@]}" hyperfine -N --warmup 5 --runs 50 "$startup real" "$startup empty"
# Each run started by the watcher of the X display: also the time to the
# window's appearing there.
QT_QPA_PLATFORM=xcb "${xvfb[@]}" "$ratio" "$startup" --first-map "$build/bench/first_map"
# Peak resident memory, the median of 5 runs each (KiB).
peak() {
  for _ in 1 2 3 4 5; do /usr/bin/time -f '%M' "$startup" "$1" 2>&1 >/dev/null | tail -1; done | sort -n | sed -n 3p
}
export -f peak
export startup
for platform in offscreen xcb; do
  echo "== peak memory (maximum resident set size), $platform"
  QT_QPA_PLATFORM=$platform "${xvfb[@]}" bash -c '
    real=$(peak real) empty=$(peak empty)
    extra=$((real - empty))
    echo "real $real KiB, empty $empty KiB: $extra KiB more (goal: at most 1024; $([ $extra -le 1024 ] && echo met || echo not met))"'
done
# Instruction counts do not wander with the machine's load; Qt's hashes are
# seeded alike, so that runs agree to the instruction.
instructions() {
  QT_HASH_SEED=0 valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 |
    sed -n 's/.*Collected : //p'
}
for platform in offscreen xcb; do
  echo "== instructions (callgrind), $platform"
  real=$(QT_QPA_PLATFORM=$platform "${xvfb[@]}" bash -c "$(declare -f instructions); instructions $startup real")
  empty=$(QT_QPA_PLATFORM=$platform "${xvfb[@]}" bash -c "$(declare -f instructions); instructions $startup empty")
  awk -v r="$real" -v e="$empty" 'BEGIN {
    printf "start-up, real %.1f M, empty %.1f M: %.3f x (goal: at most 1.08; %s)\n",
           r / 1e6, e / 1e6, r / e, r / e <= 1.08 ? "met" : "not met" }'
done
changes=400
total=$(QT_QPA_PLATFORM=offscreen instructions --collect-atstart=no "$build/bench/window_bench" count $changes)
echo "a level change through the window: $((total / changes))"
