# Package lists, sourced by the build scripts.
# To build and run the program.
RUN_PACKAGES=(
  g++ cmake ninja-build pkg-config scdoc
  qt6-base-dev libgl-dev qt6-qpa-plugins
  fonts-liberation fonts-dejavu-core fontconfig
  xdg-utils
)
# To build and run every test besides.
TEST_PACKAGES=(
  "${RUN_PACKAGES[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev python3
  qt6-base-private-dev
  xvfb dbus-daemon at-spi2-core python3-pyatspi x11-utils
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng dbus-x11 openbox xdotool procps
  desktop-file-utils appstream dpkg-dev lintian man-db reuse
)
# To cross-build the Windows program and test it under Wine (scripts/windows.sh).
# qt6-base-dev gives the host tools (moc, rcc, uic) the cross-built Qt uses;
# dpkg-dev unpacks Qt's source; googletest is built from its source; Xvfb and
# xdotool watch the installed program open its window.
WINDOWS_PACKAGES=(
  g++ cmake ninja-build dpkg-dev xz-utils python3
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  qt6-base-dev qt6-base-dev-tools googletest
  wine wine64 fonts-wine fonts-liberation nsis
  xvfb xdotool unzip
)
# To build the program for the browser and test it in Chromium (scripts/web.sh).
# qt6-base-dev gives the host tools the wasm Qt uses; node-acorn is what
# emscripten's JavaScript passes need; fonts-liberation is embedded in the
# page's program, cut down by fonttools; brotli makes the pre-compressed
# copies; googletest is built for Node; Orca reads the page in a windowed
# Chromium on Xvfb. Node and npm come from wherever the machine has them
# (web.sh adds Debian's npm if none).
WEB_PACKAGES=(
  g++ cmake ninja-build dpkg-dev xz-utils python3
  emscripten node-acorn binaryen
  qt6-base-dev qt6-base-dev-tools googletest
  fonts-liberation fonttools chromium brotli gzip
  xvfb dbus-daemon at-spi2-core imagemagick
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng dbus-x11 openbox xdotool procps
)
