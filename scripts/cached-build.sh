# Builds Qt's qtbase and GoogleTest for a target once and keeps them in a
# cache outside the checkout, shared by checkouts and locked against
# concurrent runs. Sourced by windows.sh, web.sh and web-bench.sh.
#
#   qt_and_gtest_for windows|wasm    sets toolchain, qt_version, qt_flags and
#                                    the folders' names, for the target
#   cached_qt                        builds Qt once; qt_prefix is its install
#   cached_gtest                     the same for GoogleTest; gtest_prefix
#
# A folder's name is its key: the versions, and a hash of the flags, the
# toolchain file and the patches. A cold Qt takes 10 to 20 minutes, so what
# feeds a key, and its order, stays as it is unless Qt is meant to be rebuilt.

say() { printf '\n== %s\n' "$*"; }

# The settings every target shares: parallel jobs, the cache, and sudo where
# not root.
jobs=${VELLMAR_JOBS:-$(nproc 2>/dev/null || echo 2)}
cache=${VELLMAR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vellmar-heroes}
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# What a Widgets program needs of Qt, and no more: the host tools are
# Debian's, and the modules and tools below go on every target. They stand
# in each target's list where they always stood, since the order feeds the
# key.
qt_host=(
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
)
qt_no_modules=(
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
)
qt_no_tools=(-DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF -DFEATURE_androiddeployqt=OFF)

# emscripten as Qt's configure and the build expect it: acorn for its
# JavaScript passes (a Node that is not Debian's does not look in Debian's
# module folder), and an SDK's layout ($EMSDK with .emscripten and
# upstream/emscripten/emcc), which Debian's emscripten has not: a folder of
# links in the cache stands in for it.
emscripten_environment() {
  # grep reads the whole list: stopping at the first match would leave dpkg
  # writing into a closed pipe, which pipefail takes for a failure.
  local acorn em_version emsdk work f
  acorn=$(dpkg -L node-acorn | grep '/acorn$')
  acorn=${acorn%%$'\n'*}
  export NODE_PATH=${acorn%/acorn}${NODE_PATH:+:$NODE_PATH}
  em_version=$(dpkg-query -W -f='${Version}' emscripten)
  emsdk="$cache/emsdk-$em_version"
  mkdir -p "$cache"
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
}

# The target's toolchain, Qt flags and patches, GoogleTest's options, and
# the names of their folders; then Qt's source, from the same archive as the
# Linux build's Qt. Needs the target's packages (scripts/packages.sh).
#   qt_and_gtest_for windows|wasm
qt_and_gtest_for() {
  target=$1
  qt_version=$(dpkg-query -W -f='${source:Version}' libqt6core6)
  gtest_version=$(dpkg-query -W -f='${Version}' googletest)
  qt_patches=() gtest_cxx_flags=()
  case $target in
    windows)
      target_name=Windows
      toolchain="$top/cmake/mingw-w64-x86_64.cmake"
      key_name="mingw-$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"
      # OpenGL goes only through INPUT_opengl; direct2d must stay, the
      # windows plugin needs its font database; Debian's source has no
      # wintab header, so no tablet events.
      qt_flags=(
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
        "${qt_host[@]}" "${qt_no_modules[@]}" "${qt_no_tools[@]}"
        -DINPUT_opengl=no -DFEATURE_tabletevent=OFF
      )
      gtest_options=(-Dgtest_disable_pthreads=OFF)
      ;;
    wasm)
      target_name=WebAssembly
      emscripten_environment
      toolchain="$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake"
      key_name="wasm-emscripten-$(dpkg-query -W -f='${Version}' emscripten)"
      # Static and without threads. OpenGL stays: the wasm windows are drawn
      # through WebGL. Built for size (-Os; Qt's SIMD switch would put -O2
      # back), without the picture formats and text converters the program
      # never reads or writes, nor the copy of the MIME database (340 KB,
      # already compressed) that nothing in the program asks. The patches in
      # web/qt-patches apply with either set of flags.
      qt_flags=(
        -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
        "${qt_host[@]}" -DFEATURE_thread=OFF "${qt_no_modules[@]}" -DFEATURE_testlib=OFF "${qt_no_tools[@]}"
      )
      # VELLMAR_WEB_QT=plain leaves the size work out, for the benchmark's
      # figures before it (scripts/web-bench.sh).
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
      # The core's tests run under Node; the table tool reports bad options
      # by exception, which emscripten leaves out unless asked.
      gtest_cxx_flags=(-fexceptions)
      gtest_options=(-Dgtest_disable_pthreads=ON -DBUILD_GMOCK=OFF)
      ;;
    *) echo "qt_and_gtest_for: no target $target" >&2; exit 2 ;;
  esac
  qt_prefix="$cache/qt-$qt_version-$key_name-$(key_hash "${qt_flags[@]}" -- "$toolchain" \
    ${qt_patches[@]+"${qt_patches[@]}"})"
  gtest_prefix="$cache/googletest-$gtest_version-$key_name-$(key_hash \
    ${gtest_cxx_flags[@]+"${gtest_cxx_flags[@]}"} -- "$toolchain")"
  ensure_qt_source
  mkdir -p "$cache"
}

# The first 12 hex digits of the SHA-256 of the lines given, one a line,
# followed by the files' bytes.
#   key_hash [LINE...] -- FILE...
key_hash() {
  local lines=()
  while [ "$1" != -- ]; do lines+=("$1"); shift; done
  shift
  { [ ${#lines[@]} -eq 0 ] || printf '%s\n' "${lines[@]}"; cat "$@"; } | sha256sum | cut -c1-12
}

cached_qt() { cached_build "$qt_prefix" build_qt; }
build_qt() {
  local final=$1 work=$2 src patch
  say "Building Qt $qt_version for $target_name into $final (once)"
  apt-get source -qq "qt6-base=$qt_version" >/dev/null
  src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
  for patch in ${qt_patches[@]+"${qt_patches[@]}"}; do
    patch -d "$src" -p1 --forward <"$patch"
  done
  cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$final" "${qt_flags[@]}"
  quiet_build "$work/build" "$work/build.log"
  DESTDIR="$work/dest" cmake --install "$work/build" >/dev/null
}

cached_gtest() { cached_build "$gtest_prefix" build_gtest; }
build_gtest() {
  local final=$1 work=$2 flags=()
  say "Building GoogleTest $gtest_version for $target_name into $final (once)"
  [ ${#gtest_cxx_flags[@]} -eq 0 ] || flags=(-DCMAKE_CXX_FLAGS="${gtest_cxx_flags[*]}")
  cmake -S /usr/src/googletest -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$final" "${gtest_options[@]}" \
    ${flags[@]+"${flags[@]}"}
  cmake --build "$work/build" -j "$jobs"
  DESTDIR="$work/dest" cmake --install "$work/build" >/dev/null
}

# apt-get source needs a deb-src entry; add one mirroring the machine's own
# Debian entries if it has none.
ensure_qt_source() {
  have_deb_src() { apt-get source --print-uris -qq "qt6-base=$qt_version" >/dev/null 2>&1; }
  have_deb_src && return 0
  local src_list src_entries
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    # Debian 12's images keep their entries in deb822 form.
    src_list=/etc/apt/sources.list.d/vellmar-heroes-deb-src.sources
    src_entries=$(sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources)
  else
    # Installed systems often have one-line entries in sources.list.
    src_list=/etc/apt/sources.list.d/vellmar-heroes-deb-src.list
    src_entries=$(sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list)
  fi
  [ -n "$src_entries" ] || { echo "No Debian entry in the apt sources to add deb-src for" >&2; exit 1; }
  say "Adding $src_list (Debian source packages)"
  printf '%s\n' "$src_entries" | "${as_root[@]}" tee "$src_list" >/dev/null
  "${as_root[@]}" apt-get update -qq
  have_deb_src || { echo "Qt's source $qt_version is not in the archive" >&2; exit 1; }
}

# Builds into a temporary folder inside the cache and renames the finished
# install into place, so an interrupted build leaves nothing that looks done.
# A lock makes concurrent runs wait for one build instead of doing it twice.
#   cached_build <final folder> <function that installs into $DESTDIR$final>
cached_build() {
  local final=$1 builder=$2
  [ -e "$final/.complete" ] && return 0
  exec {lock}>"$final.lock"
  flock "$lock"
  if [ ! -e "$final/.complete" ]; then
    # Holding the lock, any work folder of this key is a killed run's.
    rm -rf "$final".tmp.*
    local work
    work=$(mktemp -d "$final.tmp.XXXXXX")
    ( trap 'rm -rf "$work"' EXIT
      cd "$work"
      "$builder" "$final" "$work"
      touch "$work/dest$final/.complete"
      rm -rf "$final"
      mv -T "$work/dest$final" "$final" )
  fi
  flock -u "$lock"
  exec {lock}>&-
}

# Qt's own warnings are many: the full log stays quiet, every hundredth step
# shows progress, and a failure shows the end of the log.
#   quiet_build <build folder> <log>
quiet_build() {
  if ! cmake --build "$1" -j "$jobs" 2>&1 | tee "$2" | grep --line-buffered -E '^\[[0-9]*00/'; then
    tail -n 60 "$2" >&2
    return 1
  fi
}

# Builds a folder and fails on any warning in its log, kept there as
# build.log: the compiler's warnings are errors already, the linker's and the
# other tools' are not, and the Linux build has none of either.
#   build_warning_free <build folder> <what, for the message> [cmake --build option...]
build_warning_free() {
  local folder=$1 what=$2 log="$1/build.log"
  shift 2
  cmake --build "$folder" -j "$jobs" "$@" 2>&1 | tee "$log"
  if grep -q 'warning:' "$log"; then
    echo "$what has warnings (see $log)" >&2
    exit 1
  fi
}
