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
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-private-dev
  xvfb dbus-daemon at-spi2-core python3-pyatspi
  desktop-file-utils appstream dpkg-dev lintian man-db reuse
)
