#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, 1024 x 768 in 24 bits) that
# goes when the command ends, and exits with the command's code. Xvfb picks a
# free display itself and reports it, so runs side by side never race for one.
#   with-xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail
command -v Xvfb >/dev/null || { echo "with-xvfb.sh: Xvfb is missing (Debian package xvfb)" >&2; exit 1; }
scratch=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/log" </dev/null &
xvfb=$!
# Xvfb writes the display's number once it accepts clients.
for _ in $(seq 200); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$scratch/log" >&2; echo "with-xvfb.sh: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$scratch/display" ] || { echo "with-xvfb.sh: Xvfb gave no display" >&2; exit 1; }
status=0
DISPLAY=":$(head -n1 "$scratch/display")" "$@" || status=$?
exit "$status"
