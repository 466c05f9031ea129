# The session the Orca tests run in, and how they follow what Orca says.
# Sourced by app/tests/orca_test.sh (the program on the desktop) and
# web/tests/orca_test.sh (the page in Chromium).
#
# Everything runs on its own display, session bus and accessibility bus
# (scripts/display-test.sh), with speech-dispatcher and espeak-ng sending
# their sound to ALSA's null device, openbox for the focus, and xdotool for
# the keys and clicks. Orca's debug log has a line "SPEECH OUTPUT: '...'"
# for each thing it says. A missing piece fails the test; it is never
# skipped.
#
#   orca_session_enter ARGUMENT...  once, first: runs the sourcing script
#                                   again inside the session, with these
#                                   arguments, and does not return there
#   orca_session_start              then: the accessibility bus, speech,
#                                   openbox and Orca, up and speaking
#   step NAME / hear PATTERN WHAT / never PATTERN WHAT / record /
#   review KEY / key KEY...
#                                   the steps of the test (below)
#   orca_session_finish             the verdict, with Orca's log on failure
#   track PID                       ends PID with the session
#
# TRANSCRIPT, if set, receives what Orca said at each step; ORCA_TEST_LOG
# keeps Orca's debug log at that path; ORCA_TEST_WAIT sets each deadline.

orca_session_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$orca_session_here/../../scripts/display-test.sh"

orca_session_enter() {
  needs dbus-run-session dbus-send openbox xdotool speech-dispatcher espeak-ng pgrep flock \
        /usr/bin/orca /usr/bin/python3 /usr/libexec/at-spi-bus-launcher \
        /etc/speech-dispatcher/modules/espeak-ng.conf
  export TRANSCRIPT=${TRANSCRIPT:-/dev/null}
  if [ "$TRANSCRIPT" != /dev/null ] && [ -z "${DISPLAY_TEST_SCRATCH:-}" ]; then
    TRANSCRIPT=$(realpath "$TRANSCRIPT")
    : >"$TRANSCRIPT"
  fi
  # Orca will not start while another Orca of the same user runs, as
  # another test's may: the tests take turns.
  on_own_display --session --turns "${TMPDIR:-/tmp}/vellmar-heroes-orca-$(id -u).lock" "$0" "$@"
  SCRATCH=$scratch
}

# Orca starts speech-dispatcher, which leaves as a daemon of its own.
orca_session_stop_speech() {
  local speechd="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
  if [ -s "$speechd" ]; then kill "$(cat "$speechd")" 2>/dev/null || true; fi
}

orca_session_start() {
  at_end orca_session_stop_speech
  # An Orca started otherwise (a session's, an older test's) is waited for
  # too, as Orca itself looks for one: by its process name.
  local end=$((SECONDS + 900))
  while pgrep -u "$(id -u)" -x orca >/dev/null; do
    [ "$SECONDS" -lt "$end" ] || fail "another Orca of this user is still running"
    sleep 1
  done

  # The desktop's accessibility switched on, as a screen reader's session
  # has it: the bus's switch, and the desktop setting that browsers read.
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  track $!
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null || fail "the accessibility bus (org.a11y.Bus) did not start"
  if command -v gsettings >/dev/null; then
    gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
  fi

  # Speech with no sound card: ALSA's null device, espeak-ng as the voice.
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
  {
    cat /etc/speech-dispatcher/speechd.conf
    echo 'AudioOutputMethod "alsa"'
    echo 'AudioALSADevice "null"'
    echo 'AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"'
    echo 'DefaultModule espeak-ng'
  } >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

  start_window_manager

  log="${ORCA_TEST_LOG:-$SCRATCH/orca.log}"
  mkdir "$SCRATCH/orca-prefs"
  : >"$log"
  /usr/bin/python3 "$orca_session_here/orca_run.py" -u "$SCRATCH/orca-prefs" --debug-file "$log" \
    >"$SCRATCH/orca.out" 2>&1 &
  orca=$!
  track "$orca"

  current="Orca starting"  # from the log's first line
  hear "^Screen reader on" "Orca is up"
  [ "$failures" -eq 0 ] || { tail -n 50 "$log" >&2; fail "Orca did not start"; }
}

# --- following what Orca says
deadline=${ORCA_TEST_WAIT:-60}  # seconds; for slow, loaded machines, not a speed goal
failures=0
mark=0  # the log's lines up to here belong to earlier steps
# spoken_since_mark: what Orca said since the step began, one utterance a
# line. Orca logs the text as Python writes a string, in single quotes or in
# double ones when it holds an apostrophe; a text of several lines (a hint)
# goes on over lines of its own, here joined by " / ".
spoken_since_mark() {
  tail -n +"$((mark + 1))" "$log" | /usr/bin/python3 -c '
import re, sys
for m in re.finditer(r"SPEECH OUTPUT: (?:\x27(.*?)\x27|\"(.*?)\") *[\[{]", sys.stdin.read(), re.S):
    print(re.sub(r"\n +", " / ", m.group(1) if m.group(1) is not None else m.group(2)))
'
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
  # grep reads to the end: stopping at the first match would leave the
  # reader of the log writing into a closed pipe, a failure under pipefail.
  until spoken_since_mark | grep -E -- "$pattern" >/dev/null; do
    kill -0 "$orca" 2>/dev/null || { tail -n 50 "$log" "$SCRATCH/orca.out" >&2; fail "Orca ended"; }
    if [ "$SECONDS" -ge "$end" ]; then
      echo "FAIL  $current: $what (no speech matching /$pattern/; said: $(spoken_since_mark | tr '\n' '|'))"
      failures=$((failures + 1))
      return 0
    fi
    sleep 0.1
  done
  echo "ok    $current: $what"
}
# never PATTERN WHAT: once Orca has said all it had to say, nothing it said
# since the step began matches PATTERN.
never() {
  local pattern=$1 what=$2 said
  settle
  if said=$(spoken_since_mark | grep -E -- "$pattern"); then
    echo "FAIL  $current: $what (said: $(echo "$said" | head -n 3 | tr '\n' '|'))"
    failures=$((failures + 1))
  else
    echo "ok    $current: $what"
  fi
}
# record: what Orca said in this step, into the transcript.
record() {
  settle
  { echo "## $current"; spoken_since_mark | sed 's/^/    /'; echo; } >>"$TRANSCRIPT"
}
key() { xdotool key --clearmodifiers "$@"; }
# review KEY: a flat review key, and the wait until Orca has said something
# more (false if it says nothing). Orca must have handled one key before
# the next comes: a key it is too busy to take goes on to the program (a "-"
# typed into the level field).
review() {
  local before end=$((SECONDS + deadline))
  settle
  before=$(spoken_since_mark | wc -l)
  key "$1"
  until [ "$(spoken_since_mark | wc -l)" -gt "$before" ]; do
    [ "$SECONDS" -lt "$end" ] || { echo "FAIL  $current: nothing said for $1"; failures=$((failures + 1)); return 1; }
    sleep 0.1
  done
}

orca_session_finish() {
  if [ "$failures" -ne 0 ]; then
    echo "--- Orca's log, last lines" >&2
    tail -n 80 "$log" >&2
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
}
