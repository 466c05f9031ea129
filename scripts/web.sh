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


say() { printf '\n== %s\n' "$*"; }

# --- Packages ------------------------------------------------------------------
packages=("${WEB_PACKAGES[@]}")
# A machine's own Node (e.g. nodesource's) brings npm and conflicts with
# Debian's; Debian's npm only where there is none.
command -v npm >/dev/null 2>&1 || packages+=(npm)
"$top/scripts/ensure-packages.sh" "${packages[@]}"

qt_version=$(dpkg-query -W -f='${source:Version}' libqt6core6)
em_version=$(dpkg-query -W -f='${Version}' emscripten)
ensure_qt_source
mkdir -p "$cache"

# emscripten's JavaScript passes need acorn; a Node that is not Debian's does
# not look in Debian's module folder.
# grep reads the whole list: stopping at the first match would leave dpkg
# writing into a closed pipe, which pipefail takes for a failure.
acorn=$(dpkg -L node-acorn | grep '/acorn$')
acorn=${acorn%%$'\n'*}
export NODE_PATH=${acorn%/acorn}${NODE_PATH:+:$NODE_PATH}
toolchain="$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake"

# Qt's configure reads emscripten's version from an SDK's layout ($EMSDK with
# .emscripten and upstream/emscripten/emcc). Debian's emscripten has none: a
# folder of links stands in for it.
emsdk="$cache/emsdk-$em_version"
if [ ! -e "$emsdk/.complete" ]; then
  work=$(mktemp -d "$emsdk.tmp.XXXXXX")
  mkdir -p "$work/upstream/emscripten"
  for f in "$(em-config EMSCRIPTEN_ROOT)"/*; do ln -s "$f" "$work/upstream/emscripten/"; done
  ln -sf /usr/bin/emcc /usr/bin/em++ "$work/upstream/emscripten/"
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$work/.emscripten"
  touch "$work/.complete"
  mv -T "$work" "$emsdk" 2>/dev/null || rm -rf "$work"   # another run made it first
fi
export EMSDK=$emsdk

# --- Qt for WebAssembly ----------------------------------------------------------
# A static Widgets Qt without threads, and no more. OpenGL stays: the wasm
# windows are drawn through WebGL. Built for size (-Os; Qt's SIMD switch would
# put -O2 back), without the picture formats and text converters the program
# never reads or writes, nor the copy of the MIME database (340 KB, already
# compressed) that nothing in the program asks. The patches in web/qt-patches
# apply with either set of flags below.
qt_flags=(
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_thread=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=OFF
  -DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF -DFEATURE_androiddeployqt=OFF
)
# VELLMAR_WEB_QT=plain leaves the size work out, for the benchmark's figures
# before it (scripts/web-bench.sh).
if [ "${VELLMAR_WEB_QT:-size}" != plain ]; then
  qt_flags+=(
    -DFEATURE_optimize_size=ON -DFEATURE_sse2=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
    -DFEATURE_mimetype_database=OFF
  )
fi
qt_patches=("$top"/web/qt-patches/*.patch)
[ -e "${qt_patches[0]}" ] || qt_patches=()
flags_hash=$(printf '%s\n' "${qt_flags[@]}" | cat - "$toolchain" ${qt_patches[@]+"${qt_patches[@]}"} |
             sha256sum | cut -c1-12)
qt_prefix="$cache/qt-$qt_version-wasm-emscripten-$em_version-$flags_hash"

build_qt() {
  local final=$1 work=$2
  say "Building Qt $qt_version for WebAssembly into $final (once)"
  apt-get source -qq "qt6-base=$qt_version" >/dev/null
  local src patch
  src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
  for patch in ${qt_patches[@]+"${qt_patches[@]}"}; do
    patch -d "$src" -p1 --forward <"$patch"
  done
  cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$final" "${qt_flags[@]}"
  quiet_build "$work/build" "$work/build.log"
  DESTDIR="$work/dest" cmake --install "$work/build" >/dev/null
}
cached_build "$qt_prefix" build_qt
if $prepare_only; then
  say "Qt for WebAssembly is ready in $qt_prefix"
  echo "$qt_prefix" >"$cache/.last-wasm-qt"
  exit 0
fi

# --- GoogleTest for Node -------------------------------------------------------
# The core's tests run under Node; the table tool reports bad options by
# exception, which emscripten leaves out unless asked.
node_flags=(-fexceptions)
node_runner=("$(command -v node)" --no-experimental-fetch)   # emscripten 3.1.6 fetch()es its .wasm otherwise
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
gtest_hash=$(printf '%s\n' "${node_flags[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)
gtest_prefix="$cache/googletest-$gtest_version-wasm-emscripten-$em_version-$gtest_hash"
build_gtest() {
  local final=$1 work=$2
  say "Building GoogleTest $gtest_version for Node into $final (once)"
  cmake -S /usr/src/googletest -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$final" -Dgtest_disable_pthreads=ON \
    -DBUILD_GMOCK=OFF -DCMAKE_CXX_FLAGS="${node_flags[*]}"
  cmake --build "$work/build" -j "$jobs"
  DESTDIR="$work/dest" cmake --install "$work/build" >/dev/null
}
cached_build "$gtest_prefix" build_gtest

# --- The core's tests under Node -----------------------------------------------
# The core is standard C++ alone: its tests and the table tool's (golden sheet
# included) run as they do on Linux. The window tests need Qt Test and Qt's
# offscreen platform, which the browser's Qt has not.
core_build="$top/build/wasm-core"
say "Building the core's tests for Node in $core_build"
cmake -S "$top" -B "$core_build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DVELLMAR_BUILD_GUI=OFF -DVELLMAR_BUILD_TESTS=ON -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" \
  -DCMAKE_CXX_FLAGS="${node_flags[*]}" -DCMAKE_EXE_LINKER_FLAGS="${node_flags[*]}" \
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
