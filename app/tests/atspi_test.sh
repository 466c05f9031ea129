#!/usr/bin/env bash
# Runs the program on a display and a session bus of its own, with the
# desktop's accessibility bus that screen readers use, and reads it over that
# bus with atspi_test.py. Needs Xvfb, dbus-run-session, at-spi2-core and
# python3-pyatspi; a missing piece or a bus that does not come up fails the
# test, it is never skipped.
#   atspi_test.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")

. "$here/../../scripts/display-test.sh"
needs Xvfb dbus-run-session dbus-send /usr/bin/python3 /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"
on_own_display --session "$0" "$program"

# What a screen reader does when it starts: switch the desktop's
# accessibility on. This also brings the accessibility bus up.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
  >/dev/null || fail "the accessibility bus (org.a11y.Bus) did not start"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "the accessibility bus has no address"

export QT_QPA_PLATFORM=xcb
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
(cd "$(dirname "$program")" && exec "$program") &
app=$!
track "$app"

status=0
/usr/bin/python3 "$here/atspi_test.py" || status=$?

# A test that got through ended the program by its menu; it must then exit
# cleanly. Otherwise the clean-up stops it.
[ "$status" -eq 0 ] || exit "$status"
for _ in $(seq 100); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "the program did not end after File > Exit"
app_status=0
wait "$app" || app_status=$?
[ "$app_status" -eq 0 ] || fail "the program exited with $app_status"
