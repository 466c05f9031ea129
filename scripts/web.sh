#!/usr/bin/env bash
# Builds the program for the browser (WebAssembly), runs the core's tests
# under Node, writes the static page to build/web/ and tests it in headless
# Chromium, then with the Orca screen reader in a windowed one.
#
# Qt for WebAssembly is built once from Debian's source of the Qt the Linux
# build uses, with Debian's emscripten, into the same cache as the Windows
# build's, keyed by Qt version, emscripten version and build flags:
#   ${VELLMAR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vellmar-heroes}
# VELLMAR_JOBS sets the parallel build jobs (default: all cores).
#
#   scripts/web.sh              everything
#   scripts/web.sh --prepare    only the packages and the cached Qt
#   scripts/web.sh --no-browser everything but the browser tests
set -euo pipefail
prepare_only=false browser_tests=true
case ${1:-} in
  --prepare) prepare_only=true ;;
  --no-browser) browser_tests=false ;;
  "") ;;
  *) echo "usage: $0 [--prepare | --no-browser]" >&2; exit 2 ;;
esac
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/packages.sh"
. "$top/scripts/cached-build.sh"

# --- Packages; Qt for WebAssembly, cached (cached-build.sh) --------------------
packages=("${WEB_PACKAGES[@]}")
# A machine's own Node (e.g. nodesource's) brings npm and conflicts with
# Debian's; Debian's npm only where there is none.
command -v npm >/dev/null 2>&1 || packages+=(npm)
"$top/scripts/ensure-packages.sh" "${packages[@]}"
qt_and_gtest_for wasm
cached_qt
if $prepare_only; then
  say "Qt for WebAssembly is ready in $qt_prefix"
  echo "$qt_prefix" >"$cache/.last-wasm-qt"
  exit 0
fi

# --- GoogleTest for Node -------------------------------------------------------
cached_gtest
node_runner=("$(command -v node)" --no-experimental-fetch)   # emscripten 3.1.6 fetch()es its .wasm otherwise

# --- The core's tests under Node -----------------------------------------------
# The core is standard C++ alone: its tests and the table tool's (golden sheet
# included) run as they do on Linux. The window tests need Qt Test and Qt's
# offscreen platform, which the browser's Qt has not.
core_build="$top/build/wasm-core"
say "Building the core's tests for Node in $core_build"
cmake -S "$top" -B "$core_build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DVELLMAR_BUILD_GUI=OFF -DVELLMAR_BUILD_TESTS=ON -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" \
  -DCMAKE_CXX_FLAGS="${gtest_cxx_flags[*]}" -DCMAKE_EXE_LINKER_FLAGS="${gtest_cxx_flags[*]}" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(IFS=';'; echo "${node_runner[*]}")" >/dev/null
build_warning_free "$core_build" "The core's Node build"
say "Testing the core under Node"
ctest --test-dir "$core_build" --output-on-failure -j "$jobs" -E '^(packaging|licensing)_'

# --- The program for the browser ---------------------------------------------------
wasm_build="$top/build/wasm"
say "Building the program for the browser in $wasm_build"
# CMake's cache keeps the Qt it first found: another Qt (other flags or
# patches) needs a fresh folder.
if [ "$(cat "$wasm_build/.qt-prefix" 2>/dev/null)" != "$qt_prefix" ]; then
  rm -rf "$wasm_build"
  mkdir -p "$wasm_build"
  echo "$qt_prefix" >"$wasm_build/.qt-prefix"
fi
"$qt_prefix/bin/qt-cmake" -S "$top" -B "$wasm_build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVELLMAR_BUILD_TESTS=OFF >/dev/null
build_warning_free "$wasm_build" "The web build" --target vellmar-heroes

# --- The page -------------------------------------------------------------------------
site="$top/build/web"
say "Writing the page to $site"
"$top/web/make-site.sh" "$wasm_build" "$site"
ls -l "$site"

# --- Browser tests ------------------------------------------------------------------
if $browser_tests; then
  say "Testing the page in Chromium"
  "$top/web/tests/run.sh" "$site"
  # What Orca says of the page, kept for reading (not part of the site).
  say "Reading the page with Orca in Chromium"
  mkdir -p "$top/build/web-test"
  "$top/web/tests/orca_test.sh" "$site" "$top/build/web-test/orca-transcript.txt"
fi
say "Done: $site (serve it with: python3 -m http.server -d build/web)"
