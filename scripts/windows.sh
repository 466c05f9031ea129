#!/usr/bin/env bash
# Cross-builds the program for 64-bit Windows, runs its tests under Wine and
# makes the zip and the installer in build/windows/.
#
# Qt for Windows is built once from Debian's source of the Qt the Linux build
# uses, as is GoogleTest (scripts/cached-build.sh); both are kept in a cache
# outside the checkout, keyed by Qt version, compiler version and build
# flags, so later runs (and other checkouts on the same machine) reuse them:
#   ${VELLMAR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vellmar-heroes}
# VELLMAR_JOBS sets the parallel build jobs (default: all cores).
#
#   scripts/windows.sh             everything
#   scripts/windows.sh --prepare   only the packages and the cached Qt and
#                                  GoogleTest (e.g. a CI job of its own)
set -euo pipefail
prepare_only=false
case ${1:-} in
  --prepare) prepare_only=true ;;
  "") ;;
  *) echo "usage: $0 [--prepare]" >&2; exit 2 ;;
esac
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/packages.sh"
. "$top/scripts/cached-build.sh"

# --- Packages; Qt and GoogleTest for Windows, cached (cached-build.sh) -------
"$top/scripts/ensure-packages.sh" "${WINDOWS_PACKAGES[@]}"
qt_and_gtest_for windows
cached_qt
cached_gtest
if $prepare_only; then
  say "Qt and GoogleTest for Windows are ready in $cache"
  exit 0
fi

# --- Wine ----------------------------------------------------------------------
. "$top/cmake/wine-environment.sh"

# A prefix of our own, with Wine's fonts where its font code finds them (out
# of the box every text is a serif fallback) and the replacements a Windows
# machine has for the dialog faces. Display: "null" (no X server; windows
# still paint, and grab() returns real pictures) or "x11".
#   make_prefix <folder> <null|x11>
make_prefix() {
  local prefix=$1 display=$2 settings
  settings=$(
    echo 'REGEDIT4'
    echo
    echo '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]'
    echo '"MS Shell Dlg"="Tahoma"'
    echo '"MS Shell Dlg 2"="Tahoma"'
    # Wine has no Microsoft Sans Serif; Liberation Sans has near its metrics.
    echo '"Microsoft Sans Serif"="Liberation Sans"'
    echo '"Arial"="Liberation Sans"'
    if [ "$display" = null ]; then
      echo
      echo '[HKEY_CURRENT_USER\Software\Wine\Drivers]'
      echo '"Graphics"="null"'
      # The tests' desktop has current Windows' default colour, black, so
      # the About window's contrast is measured on it rather than skipped.
      echo
      echo '[HKEY_CURRENT_USER\Control Panel\Colors]'
      echo '"Background"="0 0 0"'
    fi
  )
  # Made with these settings before: kept.
  [ -f "$prefix/vellmar.reg" ] && [ "$(cat "$prefix/vellmar.reg")" = "$settings" ] && return 0
  rm -rf "$prefix"
  mkdir -p "$prefix"
  WINEPREFIX=$prefix wineboot -i </dev/null >/dev/null 2>&1
  cp -L /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
  local reg="$prefix/settings.reg"
  printf '%s\n' "$settings" >"$reg"
  WINEPREFIX=$prefix wine regedit /S "Z:${reg//\//\\}" </dev/null >/dev/null 2>&1
  WINEPREFIX=$prefix wineserver -w
  mv "$reg" "$prefix/vellmar.reg"
}

# Wine's services, started once with their output detached: otherwise ctest
# waits on them, or each test pays for their start.
start_wine() {
  # One may run already for this prefix (an earlier run's, or a user's).
  WINEPREFIX=$1 wineserver -p </dev/null >/dev/null 2>&1 || true
  WINEPREFIX=$1 wine cmd /c exit </dev/null >/dev/null 2>&1
}
prefixes=()
stop_wine() {
  local p
  for p in "${prefixes[@]}"; do WINEPREFIX=$p wineserver -k 2>/dev/null || true; done
}
trap stop_wine EXIT

# --- The program, the table tool and the tests --------------------------------
build="$top/build/windows"
test_prefix="$build/wine"
say "Building the program for Windows in $build"
"$qt_prefix/bin/qt-cmake" -S "$top" -B "$build" -G Ninja \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVELLMAR_BUILD_TESTS=ON \
  -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" -DVELLMAR_WINEPREFIX="$test_prefix"
make_prefix "$test_prefix" null
prefixes+=("$test_prefix")
start_wine "$test_prefix"
# Test discovery runs the test programs as they are built, so Wine runs first.
build_warning_free "$build" "The Windows build"

say "Testing under Wine"
WINEPREFIX=$test_prefix ctest --test-dir "$build" --output-on-failure -j "$jobs"

# --- The zip and the installer --------------------------------------------------
say "Packing the zip and the installer"
rm -f "$build"/vellmar-heroes-*-win64.zip "$build"/vellmar-heroes-*-win64.exe
(cd "$build" && cpack -C RelWithDebInfo)
facts="$build/check-windows.conf"
version=$(sed -n 's/^version=//p' "$facts")
zip="$build/vellmar-heroes-$version-win64.zip"
installer="$build/vellmar-heroes-$version-win64.exe"
ls -l "$zip" "$installer"

# A Linux table tool to compare with, built from the same sources.
host="$build/host"
cmake -S "$top" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELLMAR_BUILD_GUI=OFF -DVELLMAR_BUILD_TESTS=OFF >/dev/null
cmake --build "$host" --target vellmar-heroes-table -j "$jobs" >/dev/null

# The installer is tried in a prefix of its own on an X server, so that what
# it leaves behind shows and the program's window can be watched for.
check="$top/packaging/windows/check-windows.sh"
install_prefix="$build/wine-install"
rm -rf "$install_prefix"
make_prefix "$install_prefix" x11
prefixes+=("$install_prefix")
"$top/scripts/with-xvfb.sh" "$check" --zip="$zip" --installer="$installer" --prefix="$install_prefix" \
  --linux-table="$host/cli/vellmar-heroes-table" --work="$build/check" --facts="$facts"

say "Done: $zip, $installer"
