#!/usr/bin/env bash
# Runs framed_window_test on an X server of its own with a window manager
# (openbox), as a desktop has one. A missing piece fails the test.
#   framed_window_test.sh TEST-PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
fail() { echo "framed_window_test: $*" >&2; exit 1; }
for tool in openbox xprop; do
  command -v "$tool" >/dev/null || fail "$tool is missing (see TEST_PACKAGES in scripts/packages.sh)"
done

if [ -z "${FRAMED_TEST_INSIDE:-}" ]; then
  FRAMED_TEST_INSIDE=1 exec "$here/../../scripts/with-xvfb.sh" "$0" "$program"
fi

home=$(mktemp -d)
# openbox's own settings, not the user's; it ends with the X server at the
# latest.
HOME=$home XDG_CONFIG_HOME=$home openbox --sm-disable >"$home/openbox.log" 2>&1 </dev/null &
manager=$!
trap 'kill "$manager" 2>/dev/null || true; rm -rf "$home"' EXIT
# A manager announces itself on the root window once it manages windows.
for _ in $(seq 400); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$manager" 2>/dev/null || { cat "$home/openbox.log" >&2; fail "openbox did not start"; }
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox never took the screen"
QT_QPA_PLATFORM=xcb "$program"
