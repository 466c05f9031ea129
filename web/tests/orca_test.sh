#!/usr/bin/env bash
# Uses the page as a blind user does, with Debian's Orca screen reader at its
# default settings in Debian's Chromium (windowed, full-screen, on an X
# server of its own), and checks what Orca speaks: the named program as the
# page loads, keys reaching the program whatever Orca's mode, a hero's click
# heard as one line, "Where am I", the About window opening and closing,
# the figures read in browse mode, a hero chosen from the page's copy, and
# File > Exit's "Start again". Each step waits until the line it expects
# has come (or a generous deadline passes). The session and the following of
# Orca's speech are app/tests/orca_session.sh's.
#   web/tests/orca_test.sh <site folder> [TRANSCRIPT]
# TRANSCRIPT, if given, receives what Orca said at each step. ORCA_TEST_LOG
# keeps Orca's debug log at that path; ORCA_TEST_WAIT sets each deadline.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../app/tests/orca_session.sh"
site=$(cd "$1" && pwd)
[ -z "${2:-}" ] || export TRANSCRIPT=$2
chromium=${VELLMAR_CHROMIUM:-/usr/bin/chromium}
needs "$chromium" import
orca_session_enter "$site"
orca_session_start

# The page served as a plain host serves it.
coproc server { exec node "$here/server.mjs" "$site"; }
track "$server_PID"
read -r url <&"${server[0]}" || fail "the page's server did not start"

step "the page loads"
# Windowed, as a player's browser is, and full-screen, so that the page's
# pixels are the screen's; WebGL on the CPU; off the network but for the
# local server; the page's accessibility tree built for Orca.
profile="$SCRATCH/chromium"
"$chromium" --no-sandbox --force-renderer-accessibility --kiosk \
  --enable-unsafe-swiftshader --use-angle=swiftshader \
  --no-first-run --no-default-browser-check --password-store=basic --user-data-dir="$profile" \
  --disable-background-networking --disable-component-update --disable-sync \
  --host-resolver-rules="MAP * ~NOTFOUND , EXCLUDE 127.0.0.1" \
  --remote-debugging-address=127.0.0.1 --remote-debugging-port=0 \
  "$url" >"$SCRATCH/chromium.log" 2>&1 &
track $!
# Orca names the focused canvas as it takes the keyboard ("Vellmar's heroes
# embedded") unless the page is still loading then; the program's first
# line names it either way. "Where am I" below reads the focused object.
hear "^Vellmar's heroes, Archmage, level 1$" "the program by its name, with the hero shown"
record

# Where the window stands, from the page itself.
for _ in $(seq 100); do [ -s "$profile/DevToolsActivePort" ] && break; sleep 0.1; done
[ -s "$profile/DevToolsActivePort" ] || fail "Chromium gave no DevTools port"
read -r left top file_x file_y help_x help_y \
  < <(node "$here/orca_page.mjs" "$(head -n1 "$profile/DevToolsActivePort")" window) ||
  fail "the page did not show the program's window"
# click X Y: a click there, once the pointer is there (the pointer never
# stays put between two clicks of this test).
click() { xdotool mousemove --sync "$1" "$2" click 1; }
# screen X Y: what the screen shows in a strip at X, Y (a checksum).
screen() { import -window root -crop 24x6+"$1"+"$2" rgb:- 2>/dev/null | md5sum; }
# menu ITEM_X ITEM_Y: opens a menu of the menu bar with a click and clicks
# its one item, just below. (A bare Alt opens no menu in the browser.) The
# menu may be drawn before it takes the pointer, when a click there would
# only close it: the item is clicked once the pointer on it highlights it.
menu() {
  local below=$((top + 11)) before shown moves=0 end=$((SECONDS + deadline))
  before=$(screen "$1" "$below")
  click "$1" "$2"
  until shown=$(screen "$1" "$below"); [ "$shown" != "$before" ]; do
    [ "$SECONDS" -lt "$end" ] || { echo "FAIL  $current: the menu did not open"; failures=$((failures + 1)); return 0; }
    sleep 0.1
  done
  until [ "$(screen "$1" "$below")" != "$shown" ]; do
    [ "$SECONDS" -lt "$end" ] || { echo "FAIL  $current: the menu's item was not highlighted"; failures=$((failures + 1)); return 0; }
    xdotool mousemove --sync $(($1 + moves % 2)) "$below"
    moves=$((moves + 1))
    sleep 0.2
  done
  click "$1" "$below"
}

step "Up"
key Up
hear "^Level 2$" "the new level, alone"
record

step "typing a level"
key BackSpace 7
hear "^Level 7$" "the typed level, alone"
record

step "clicking Blade Master"
# The grid's sixth button (second column, second row), at its middle.
click $((left + 8 + 36 + 19)) $((top + 8 + 36 + 19))
hear "^Blade Master, level 1$" "the hero and its level, in one line"
settle
if spoken_since_mark | grep -E "^(Race|Damage|Armor|Strength|Agility|Intelligence|Health|Mana)( |$)" >/dev/null; then
  echo "FAIL  $current: figures read out besides the one line"
  failures=$((failures + 1))
fi
record

step "Where am I"
key KP_Enter
hear "^Vellmar's heroes embedded" "the program's name and its role, a widget that takes its own keys"
hear "level from 1 to 10" "what it takes"
record

step "opening About"
menu "$help_x" "$help_y"
hear "^About\\.\\.\\. dialog" "the About window"
hear "Vellmar's Heroes v\\." "its title line"
hear "Буду признателен" "its feedback line"
hear "OK button" "its OK button"
record

step "closing About"
key Return
hear "^Blade Master, level 1$" "back in the main window, at the same hero"
record

step "reading the figures in browse mode"
key Insert+a
hear "^Browse mode" "Orca's own reading"
# The next heading is the hero's group, then its lines, one by one (Orca
# ends each with a full stop).
review h || true
hear "^Blade Master heading level 2" "the hero's group"
review Down || true
review Down || true
review Down || true
hear "^Race Orcs\\.?$" "the race, a plain line"
hear "^Level 1\\.?$" "the level"
hear "^Damage 25 to 47\\.?$" "the damage range, its dash as a word"
record

step "choosing a hero in the copy"
# The hero buttons stand before the figures: the previous button is the
# last hero's.
review Shift+b || true
hear "^Goblin Alchemist toggle button" "the last hero's button"
key Return
hear "^Goblin Alchemist, level 1$" "the hero chosen, in one line"
record

step "File > Exit"
menu "$file_x" "$file_y"
hear "^Start again push button" "the page's button, which has the keyboard"
hear "has ended" "the page's message"
record

step "Start again"
key Return
hear "^Vellmar's heroes, Archmage, level 1$" "the program again, at hero 1"
record

orca_session_finish
