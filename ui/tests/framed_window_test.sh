#!/usr/bin/env bash
# Runs framed_window_test on an X server of its own with a window manager
# (openbox), as a desktop has one. A missing piece fails the test.
#   framed_window_test.sh TEST-PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
. "$here/../../scripts/display-test.sh"
needs openbox xprop
on_own_display "$0" "$program"
start_window_manager
QT_QPA_PLATFORM=xcb "$program"
