#!/usr/bin/env bash
# The web build's benchmark (not a test): download size, time to the first
# painted window and the window's pixels against the Linux build's, for the
# size work step by step. Builds the program against Qt for WebAssembly with
# and without the size flags (both cached as scripts/web.sh caches its Qt)
# and links each with and without -Oz, then loads each site 10 times in a
# fresh headless Chromium; the Linux build's first frame (build/bench, as
# scripts/bench.sh builds it) is the picture the page must match.
#   scripts/web-bench.sh [loads]      figures in build/web-bench/summary.md
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
loads=${1:-10}
out="$top/build/web-bench"
mkdir -p "$out"
. "$top/scripts/packages.sh"
. "$top/scripts/cached-build.sh"
"$top/scripts/ensure-packages.sh" "${RUN_PACKAGES[@]}"

# The goals, in bytes and milliseconds.
goal_brotli=3000000 goal_gzip=3800000 goal_first=800

qt_of() {
  VELLMAR_WEB_QT=$1 "$top/scripts/web.sh" --prepare >&2
  cat "$cache/.last-wasm-qt"
}
declare -A qt=([plain]=$(qt_of plain) [size]=$(qt_of size))
emscripten_environment

# The Linux window's first frame, and where its level field's text is.
linux="$top/build/bench"
(cd "$top" && cmake --preset bench && cmake --build --preset bench -j "$jobs" --target startup_bench) >/dev/null
reference="$out/linux-first-frame.png"
read -r -a cursor < <(cd "$linux/app" && QT_QPA_PLATFORM=offscreen ../bench/startup_bench grab "$reference" 2>/dev/null)

summary="$out/summary.md"
{
  echo "| Qt | program link | .wasm raw | gzip -9 | brotli -q 11 | transferred, brotli | transferred, gzip only | first window, median of $loads | pixels unlike Linux |"
  echo "|---|---|---|---|---|---|---|---|---|"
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
  # A host with only the gzip copies sends those of the files the page
  # loaded, and the icon as it is.
  gzip_sent=0
  for f in index.html vellmar-heroes.js vellmar-heroes.wasm; do
    gzip_sent=$((gzip_sent + $(stat -c %s "$build/site/$f.gz")))
  done
  gzip_sent=$((gzip_sent + $(stat -c %s "$build/site/icon.png")))
  pixels=$(node "$top/web/tests/same-pixels.mjs" "$build/site" "$reference" "${cursor[@]}")
  differing=$(sed -n 's/.*"differing":\([0-9]*\).*/\1/p' <<<"$pixels")
  case $q in plain) label="as Debian's flags"; ;; size) label="for size (web.sh)"; ;; esac
  echo "| $label | ${link:-(-O3)} | $(mb "$raw") | $(mb "$gz") | $(mb "$br") | $sent MB | $(mb "$gzip_sent") | $median ms | ${differing:-?} |" >>"$summary"
  if [ "$name" = size--Oz ]; then
    met() { if [ "$1" -le "$2" ]; then echo met; else echo "not met"; fi; }
    sent_bytes=$(awk -v m="$sent" 'BEGIN { printf "%d", m * 1e6 }')
    kept=$(printf '%s\n' \
      "The kept build (for size, -Oz):" \
      "- transferred with brotli: $sent MB (goal: at most $(mb $goal_brotli); $(met "$sent_bytes" $goal_brotli))" \
      "- transferred with gzip only: $(mb "$gzip_sent") (goal: at most $(mb $goal_gzip); $(met "$gzip_sent" $goal_gzip))" \
      "- first window in a fresh browser: median $median ms of $loads (goal: at most $goal_first ms; $(met "$median" $goal_first))" \
      "- pixels unlike the Linux build's first frame: ${differing:-?} (goal: none; $(met "${differing:-1}" 0)); in the level field's text, whose cursor blinks: $(sed -n 's/.*"differingInLevelText":\([0-9]*\).*/\1/p' <<<"$pixels")")
  fi
done
{ echo; echo "$kept"; } >>"$summary"
cat "$summary"
