#!/usr/bin/env bash
# The web build's benchmark (not a test): download size and time to the
# first painted window for the size work, step by step. Builds the program
# against Qt for WebAssembly with and without the size work (both cached
# as scripts/web.sh caches its Qt) and links each with and without -Oz,
# then loads each site 10 times in a fresh headless Chromium.
#   scripts/web-bench.sh [loads]      figures in build/web-bench/summary.md
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
loads=${1:-10}
jobs=${VELLMAR_JOBS:-$(nproc 2>/dev/null || echo 2)}
cache=${VELLMAR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vellmar-heroes}
out="$top/build/web-bench"
mkdir -p "$out"

qt_of() {
  VELLMAR_WEB_QT=$1 "$top/scripts/web.sh" --prepare >&2
  cat "$cache/.last-wasm-qt"
}
declare -A qt=([plain]=$(qt_of plain) [size]=$(qt_of size))
acorn=$(dpkg -L node-acorn | grep -m1 '/acorn$')
export NODE_PATH=${acorn%/acorn}${NODE_PATH:+:$NODE_PATH}
export EMSDK="$cache/emsdk-$(dpkg-query -W -f='${Version}' emscripten)"

summary="$out/summary.md"
{
  echo "| Qt | program link | .wasm raw | gzip -9 | brotli -q 11 | transferred (brotli) | first window, median of $loads |"
  echo "|---|---|---|---|---|---|---|"
} >"$summary"
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1e6 }'; }
# Qt as built / Qt built for size; the program linked at the build type's
# level (-O3) / at -Oz (wasm-opt for size).
for variant in "plain|" "plain|-Oz" "size|" "size|-Oz"; do
  q=${variant%%|*} link=${variant#*|}
  name="$q${link:+-$link}"
  build="$out/$name"
  echo "== $name" >&2
  "${qt[$q]}/bin/qt-cmake" -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVELLMAR_BUILD_TESTS=OFF "-DVELLMAR_WEB_LINK_OPTIONS=$link" >/dev/null
  cmake --build "$build" -j "$jobs" --target vellmar-heroes >/dev/null
  "$top/web/make-site.sh" "$build" "$build/site"
  "$top/web/tests/run.sh" "$build/site" bench "$loads" >"$build/bench.json.txt"
  wasm="$build/site/vellmar-heroes.wasm"
  raw=$(stat -c %s "$wasm") gz=$(stat -c %s "$wasm.gz") br=$(stat -c %s "$wasm.br")
  line=$(tail -n1 "$build/bench.json.txt")
  median=$(sed -n 's/.*median \([0-9]*\) ms.*/\1/p' <<<"$line")
  sent=$(sed -n 's/.*transferred \([0-9.]*\) MB compressed.*/\1/p' <<<"$line")
  case $q in plain) label="as Debian's flags"; ;; size) label="for size (web.sh)"; ;; esac
  echo "| $label | ${link:-(-O3)} | $(mb "$raw") | $(mb "$gz") | $(mb "$br") | $sent MB | $median ms |" >>"$summary"
done
cat "$summary"
