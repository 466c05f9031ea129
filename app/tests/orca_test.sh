#!/usr/bin/env bash
# Uses the program as a blind user does, with Debian's Orca screen reader at
# its default settings, and checks what Orca speaks: at start, on Up, on
# typing a level, on a hero's click, in flat review of the statistics, on
# "Where am I" and on opening the About window. Each step waits until the
# line it expects has come (or a generous deadline passes). The session and
# the following of Orca's speech are orca_session.sh's.
#   orca_test.sh PROGRAM [TRANSCRIPT]
# TRANSCRIPT, if given, receives what Orca said at each step. ORCA_TEST_LOG
# keeps Orca's debug log at that path; ORCA_TEST_WAIT sets each deadline.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/orca_session.sh"
program=$(realpath "$1")
[ -z "${2:-}" ] || export TRANSCRIPT=$2
orca_session_enter "$program"
orca_session_start

step "the program starts"
(cd "$(dirname "$program")" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$program") \
  >"$SCRATCH/program.log" 2>&1 &
app=$!
track "$app"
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

orca_session_finish
