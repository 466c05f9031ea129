# What a test of the real program on an X server needs around it, sourced by
# the tests' scripts: a display of its own (and, with --session, a session
# bus and a home of its own), a check that every tool is there (a missing one
# fails the test: it is never skipped), and the processes it starts stopped
# when it ends.
#
#   . scripts/display-test.sh
#   needs TOOL...                      fails unless each is installed
#   on_own_display [--session] [--turns LOCK] "$0" ARGUMENT...
#       runs the test again on an X server of its own (scripts/with-xvfb.sh),
#       and returns in that run; $scratch is a folder that goes with it.
#       With --turns, runs holding the lock file LOCK wait for each other.
#   track PID                          stopped when the test ends, latest first
#   at_end COMMAND                     run once they are stopped
#   start_window_manager               openbox, as a desktop has one

test_name=$(basename "$0" .sh)
fail() { echo "$test_name: $*" >&2; exit 1; }

# needs TOOL...: a command name, or the path of a program or file.
needs() {
  local tool
  for tool in "$@"; do
    if [[ $tool == /* ]]; then [ -e "$tool" ]; else command -v "$tool" >/dev/null; fi ||
      fail "$tool is missing (see scripts/packages.sh)"
  done
}

on_own_display() {
  local session=false turns=
  while :; do
    case $1 in
      --session) session=true; shift ;;
      --turns) turns=$2; shift 2 ;;
      *) break ;;
    esac
  done
  if [ "${DISPLAY_TEST_SCRATCH:-}" ]; then
    scratch=$DISPLAY_TEST_SCRATCH
    unset DISPLAY_TEST_SCRATCH
    display_test_pids=() display_test_at_end=()
    trap display_test_end EXIT
    return 0
  fi
  needs Xvfb
  local run=("$(dirname "${BASH_SOURCE[0]}")/with-xvfb.sh" "$@") status=0 lock=
  scratch=$(mktemp -d)
  if $session; then
    # A home of its own, and a private session bus (the accessibility bus
    # launcher is started on it on demand, and both go when it ends).
    needs dbus-run-session
    export HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config" \
           XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    run=(dbus-run-session -- "${run[@]}")
  fi
  if [ -n "$turns" ]; then
    # Only this shell holds the lock, so that it goes with the test even if
    # a daemon the test started outlives it.
    needs flock
    exec {lock}>"$turns"
    flock "$lock"
    DISPLAY_TEST_SCRATCH=$scratch "${run[@]}" {lock}>&- || status=$?
  else
    DISPLAY_TEST_SCRATCH=$scratch "${run[@]}" || status=$?
  fi
  rm -rf "$scratch"
  exit "$status"
}

track() { display_test_pids+=("$1"); }
at_end() { display_test_at_end+=("$*"); }
display_test_end() {
  local i c
  for ((i = ${#display_test_pids[@]} - 1; i >= 0; i--)); do kill "${display_test_pids[$i]}" 2>/dev/null || true; done
  for c in ${display_test_at_end[@]+"${display_test_at_end[@]}"}; do eval "$c"; done
  wait 2>/dev/null || true
}

# openbox with its own settings, not the user's; it ends with the test, or
# with the X server at the latest. A manager announces itself on the root
# window once it manages windows.
start_window_manager() {
  needs openbox xprop
  local home="$scratch/openbox"
  mkdir -p "$home"
  HOME=$home XDG_CONFIG_HOME=$home openbox --sm-disable >"$home/openbox.log" 2>&1 </dev/null &
  local manager=$!
  track "$manager"
  for _ in $(seq 400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$manager" 2>/dev/null || { cat "$home/openbox.log" >&2; fail "openbox did not start"; }
    sleep 0.05
  done
  fail "openbox never took the screen"
}
