#!/usr/bin/env bash
# The program's real window on an X server of its own (Xvfb, 1024 x 768, no
# window manager), started as on a Wayland desktop with XWayland: it runs on
# X11 without a word on standard error, its WM_CLASS is what the desktop
# entry's StartupWMClass names, and it stands centred, or at 3x, wider than
# the screen, with its left edge on it.
#   x11_window_test.sh PROGRAM DESKTOP_ENTRY    (VELLMAR_SHOWN_VERSION set)
set -euo pipefail
program=$(realpath "$1")
entry=$2
caption="Vellmar Heroes v.${VELLMAR_SHOWN_VERSION:?}"

here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/display-test.sh"
needs xprop xwininfo
[ -f "$entry" ] || fail "no desktop entry $entry"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
on_own_display "$0" "$program" "$entry"

# A Wayland session's variables, with no compositor behind them.
export WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$scratch
unset QT_QPA_PLATFORM

# Starts the program with the extra environment given and waits for its
# window to be shown; sets app (its process) and id (the window).
start() {
  (cd "$scratch" && exec env "$@" "$program") >/dev/null 2>"$scratch/stderr" &
  app=$!
  track "$app"
  id=""
  for _ in $(seq 300); do
    kill -0 "$app" 2>/dev/null || { cat "$scratch/stderr" >&2; fail "the program ended before showing its window"; }
    id=$(xwininfo -root -tree 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) \"$caption\":.*/\1/p" | head -n 1)
    if [ -n "$id" ] && xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
      return
    fi
    sleep 0.1
  done
  fail "no window \"$caption\" appeared"
}
stop() {
  kill "$app"
  wait "$app" 2>/dev/null || true
}
geometry() {  # left top width height
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

failures=0
check() { if ! eval "$2"; then echo "FAIL: $1" >&2; failures=$((failures + 1)); fi; }

start
class=$(xprop -id "$id" WM_CLASS)
check "WM_CLASS is $class, the desktop entry names \"$wm_class\"" \
  '[ "$class" = "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" ]'
check "standard error: $(cat "$scratch/stderr")" '[ ! -s "$scratch/stderr" ]'
read -r left top width height < <(geometry "$id")
check "at $left,$top, ${width}x$height: not centred on 1024 x 768" \
  '[ $(( (left - (1024 - left - width)) ** 2 <= 4 && (top - (768 - top - height)) ** 2 <= 4 )) = 1 ]'
stop

start QT_SCALE_FACTOR=3
read -r left top width height < <(geometry "$id")
check "at 3x: ${width}x$height at $left,$top, wanted the left edge at 0 and centred in height" \
  '[ "$width" -gt 1024 ] && [ "$left" = 0 ] && [ $(( (top - (768 - top - height)) ** 2 <= 4 )) = 1 ]'
stop

[ "$failures" = 0 ] || exit 1
echo "all checks passed"
