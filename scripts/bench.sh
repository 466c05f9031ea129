#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all: the core's operations,
# a level change through the real window, and the program's start-up against
# an empty Qt window (whole processes, offscreen and under Xvfb), with peak
# memory, and the instruction counts of both, which do not wander with the
# machine's load. Figures and how to read them: docs/benchmarks.md.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/packages.sh"
"$top/scripts/ensure-packages.sh" "${RUN_PACKAGES[@]}" libbenchmark-dev hyperfine time xvfb python3 valgrind

build="$top/build/bench"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLMAR_BENCH=ON -DVELLMAR_BUILD_TESTS=OFF
cmake --build "$build"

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
"${xvfb[@]}" hyperfine -N --warmup 5 --runs 50 "$startup real" "$startup empty"
QT_QPA_PLATFORM=xcb "${xvfb[@]}" "$ratio" "$startup"
echo "== peak memory (maximum resident set size, KiB), offscreen"
for what in real empty; do
  printf '%s: ' "$what"
  QT_QPA_PLATFORM=offscreen /usr/bin/time -f '%M' "$startup" "$what" 2>&1 >/dev/null | tail -1
done
instructions() {
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 |
    sed -n 's/.*Collected : //p'
}
echo "== instructions (callgrind), offscreen"
for what in real empty; do
  printf 'start-up, %s: %s\n' "$what" "$(instructions "$startup" "$what")"
done
changes=400
total=$(instructions --collect-atstart=no "$build/bench/window_bench" count $changes)
echo "a level change through the window: $((total / changes))"
