#!/usr/bin/env bash
# Uses the program as a blind user does, with Debian's Orca screen reader at
# its default settings, and checks what Orca speaks: at start, on Up, on
# typing a level, on a hero's click, in flat review of the statistics, on
# "Where am I" and on opening the About window. Orca's debug log has a line
# "SPEECH OUTPUT: '...'" for each thing it says; each step waits until the
# line it expects has come (or a generous deadline passes).
#
# Everything runs on its own display, session bus and accessibility bus, with
# speech-dispatcher and espeak-ng sending their sound to ALSA's null device,
# openbox for the focus, and xdotool for the keys and clicks. A missing piece
# fails the test; it is never skipped.
#   orca_test.sh PROGRAM [TRANSCRIPT]
# TRANSCRIPT, if given, receives what Orca said at each step. ORCA_TEST_LOG
# keeps Orca's debug log at that path; ORCA_TEST_WAIT sets each deadline.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
transcript=${2:-/dev/null}
[ "$transcript" = /dev/null ] || transcript=$(realpath "$transcript")

fail() { echo "orca_test: $*" >&2; exit 1; }
for tool in dbus-run-session dbus-send openbox xdotool speech-dispatcher espeak-ng \
            /usr/bin/orca /usr/bin/python3; do
  command -v "$tool" >/dev/null || fail "$tool is missing (see TEST_PACKAGES in scripts/packages.sh)"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi2-core is missing"
[ -f /etc/speech-dispatcher/modules/espeak-ng.conf ] || fail "speech-dispatcher-espeak-ng is missing"

if [ "${ORCA_TEST_INSIDE:-}" != 1 ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  export HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config" \
         XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  ORCA_TEST_INSIDE=1 SCRATCH="$scratch" TRANSCRIPT="$transcript" \
    exec dbus-run-session -- "$here/../../scripts/with-xvfb.sh" "$0" "$program"
fi

pids=()
cleanup() {
  # Latest first: the program, Orca, then what they stand on.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
  # Orca starts speech-dispatcher, which leaves as a daemon of its own.
  local speechd="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
  if [ -s "$speechd" ]; then kill "$(cat "$speechd")" 2>/dev/null || true; fi
  wait 2>/dev/null || true
}
trap cleanup EXIT

# The desktop's accessibility switched on, as a screen reader's session has it.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
  >/dev/null || fail "the accessibility bus (org.a11y.Bus) did not start"

# Speech with no sound card: ALSA's null device, espeak-ng as the voice.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
{
  cat /etc/speech-dispatcher/speechd.conf
  echo 'AudioOutputMethod "alsa"'
  echo 'AudioALSADevice "null"'
  echo 'AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"'
  echo 'DefaultModule espeak-ng'
} >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

openbox >"$SCRATCH/openbox.log" 2>&1 &
pids+=($!)

log="${ORCA_TEST_LOG:-$SCRATCH/orca.log}"
mkdir "$SCRATCH/orca-prefs"
: >"$log"
/usr/bin/python3 "$here/orca_run.py" -u "$SCRATCH/orca-prefs" --debug-file "$log" \
  >"$SCRATCH/orca.out" 2>&1 &
orca=$!
pids+=("$orca")

# --- following what Orca says
deadline=${ORCA_TEST_WAIT:-60}  # seconds; for slow, loaded machines, not a speed goal
failures=0
mark=0  # the log's lines up to here belong to earlier steps
spoken_since_mark() {
  # Orca logs the text as Python writes a string: in single quotes, or in
  # double ones when it holds an apostrophe.
  tail -n +"$((mark + 1))" "$log" |
    sed -n -e "s/^.*SPEECH OUTPUT: '\(.*\)' *[[{].*$/\1/p" -e 's/^.*SPEECH OUTPUT: "\(.*\)" *[[{].*$/\1/p'
}
# settle: waits until Orca has worked through what came before (its log
# has stopped growing for half a second). Orca takes events in turn, and one
# left over from before can move its review or speak late.
settle() {
  local last=-1 quiet=0 size end=$((SECONDS + deadline))
  while [ "$quiet" -lt 5 ] && [ "$SECONDS" -lt "$end" ]; do
    size=$(stat -c %s "$log")
    if [ "$size" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; last=$size; fi
    sleep 0.1
  done
}
# step NAME: what follows belongs to this step.
step() {
  settle
  mark=$(wc -l <"$log")
  current=$1
}
# hear PATTERN WHAT: waits until Orca has said, since the step began, a line
# matching the extended regular expression PATTERN.
hear() {
  local pattern=$1 what=$2 end=$((SECONDS + deadline))
  until spoken_since_mark | grep -Eq -- "$pattern"; do
    kill -0 "$orca" 2>/dev/null || { tail -n 50 "$log" >&2; fail "Orca ended"; }
    if [ "$SECONDS" -ge "$end" ]; then
      echo "FAIL  $current: $what (no speech matching /$pattern/)"
      failures=$((failures + 1))
      return 0
    fi
    sleep 0.1
  done
  echo "ok    $current: $what"
}
# record: what Orca said in this step, into the transcript.
record() {
  { echo "## $current"; spoken_since_mark | sed 's/^/    /'; echo; } >>"$TRANSCRIPT"
}
key() { xdotool key --clearmodifiers "$@"; }
# review KEY: a flat review key, and the wait until Orca has said something
# more. Orca must have handled one key before the next comes: a key it is
# too busy to take goes on to the program (a "-" typed into the level field).
review() {
  local before end=$((SECONDS + deadline))
  settle
  before=$(spoken_since_mark | wc -l)
  key "$1"
  until [ "$(spoken_since_mark | wc -l)" -gt "$before" ]; do
    [ "$SECONDS" -lt "$end" ] || { echo "FAIL  $current: nothing said for $1"; failures=$((failures + 1)); return 0; }
    sleep 0.1
  done
}

current="Orca starting"  # from the log's first line
hear "^Screen reader on" "Orca is up"
[ "$failures" -eq 0 ] || { tail -n 50 "$log" >&2; fail "Orca did not start"; }

step "the program starts"
(cd "$(dirname "$program")" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$program") \
  >"$SCRATCH/program.log" 2>&1 &
app=$!
pids+=("$app")
hear "Vellmar Heroes v\\." "the window's title"
hear "Archmage" "the hero"
hear "^Level 1 spin button" "the level field: Level, 1, spin button"
record
window=$(xdotool search --sync --name "^Vellmar Heroes v\\.")

step "Up"
key Up
hear "^2$" "the new level, 2"
record

step "typing a level"
key BackSpace 7
# Key echo says "7 " with a blank; the new value is "7" alone.
hear "^7$" "the typed level, 7"
record

step "clicking Blade Master"
# The grid's sixth button (second column, second row), at its middle, below
# the menu bar.
xdotool mousemove --window "$window" 63 $((8 + 36 + 19 + $(xdotool getwindowgeometry "$window" | \
  sed -n 's/^ *Geometry: [0-9]*x\([0-9]*\)$/\1/p') - 236)) click 1
hear "^1$" "its level, back to 1"
record

step "flat review of the statistics"
key KP_Subtract
hear "Entering flat review" "flat review on"
# Orca's keypad commands, with Num Lock off as Orca expects: KP_9 (next
# line) is KP_Page_Up then, KP_7 (previous line) KP_Home.
# Up from the level field's line to the strength line above it, then down
# line by line to the window's last (the hero grid's bottom row).
last_said() { spoken_since_mark | tail -n 1; }
for _ in 1 2 3 4; do last_said | grep -q "Strength" && break; review KP_Home; done
for _ in $(seq 16); do last_said | grep -q "Goblin Alchemist$" && break; review KP_Page_Up; done
hear "Strength:? 18$" "strength with its caption"
hear "Agility:? 23$" "agility with its caption"
hear "^Health:? Mana:?$" "the captions of health and mana"
hear "^550 240$" "health and mana, the line below their captions"
hear "Goblin Alchemist$" "the last line"
key KP_Subtract
hear "^Leaving flat review" "flat review off"
record

step "Where am I"
key KP_Enter
hear "^Level" "the field's name"
hear "spin button" "the field's role"
hear "Blade Master" "whose level it is"
record

step "opening About"
# A bare Alt opens the menu bar only when held for a moment.
xdotool keydown Alt_L
sleep 0.3
xdotool keyup Alt_L
hear "^File" "the menu bar, at File"
key Right
hear "^Help" "the Help menu"
key Return
hear "About" "its About item"
key Return
hear "^About\\.\\.\\. dialog" "the About window"
hear "Vellmar's Heroes v\\." "its title line"
hear "Буду признателен" "its feedback line"
hear "^OK push button" "its OK button, which has the focus"
record

if [ "$failures" -ne 0 ]; then
  echo "--- Orca's log, last lines" >&2
  tail -n 80 "$log" >&2
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
