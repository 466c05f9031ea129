#!/usr/bin/env bash
# Uses the program as a blind user does, with Debian's Orca screen reader at
# its default settings, and checks what Orca speaks: at start, on Up, on
# typing a level, on Ctrl+A, on a hero's click at another level and at level
# 1, in flat review of the whole window before and after choosing a hero from
# it, on the primary attribute's icon, on "Where am I", on Tab, on opening
# the About window and on Escape there; and that nothing it says has a
# "colon" in it but an icon's hint. Orca's debug log has an entry
# "SPEECH OUTPUT: '...'" for each thing it says; each step waits until the
# speech it expects has come (or a generous deadline passes).
# The session and the following of Orca's speech are orca_session.sh's.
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

last_said() { spoken_since_mark | tail -n 1; }
# Orca's keypad commands, with Num Lock off as Orca expects: KP_9 (next
# line) is KP_Page_Up then, KP_7 (previous line) KP_Home, Insert+KP_7 (the
# window's first line) Insert+KP_Home, KP_5 (the reviewed object, with
# Insert) KP_Begin, KP_Divide a click on the reviewed object.
# review_window: flat review of the whole window, its first line to its
# last (the hero grid's bottom row).
review_window() {
  review Insert+KP_Home || return 0
  for _ in $(seq 20); do last_said | grep -q "Goblin Alchemist$" && return 0; review KP_Page_Up || return 0; done
}
# review_up_to PATTERN: up line by line to the line matching PATTERN.
review_up_to() {
  for _ in $(seq 20); do last_said | grep -Eq -- "$1" && return 0; review KP_Home || return 0; done
}
# click_hero N: the mouse on hero button N (grid of 4 buttons a row, 36
# pixels apart, 8 in), at its middle, below the menu bar.
click_hero() {
  local height
  height=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: [0-9]*x\([0-9]*\)$/\1/p')
  xdotool mousemove --window "$window" $((8 + 36 * (($1 - 1) % 4) + 19)) \
    $((8 + 36 * (($1 - 1) / 4) + 19 + height - 236)) click 1
}

step "the program starts"
started=$mark  # everything the program made Orca say comes after this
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

step "Ctrl+A"
key ctrl+a
hear "^7$" "the selected text"
hear "^selected$" "that it is selected"
record

step "clicking Death Knight at level 7"
click_hero 9
hear "^1$" "its level, back to 1"
hear "^notification Death Knight" "the hero, by name"
record

step "clicking Blade Master at level 1"
click_hero 6
hear "^notification Blade Master" "the hero, by name, although the level stays 1"
record

step "flat review of the window"
key KP_Subtract
hear "Entering flat review" "flat review on"
review_window
hear "^Blade Master +Statistics$" "the hero's name, the group's caption, and the statistics' caption"
hear " Race:? Orcs +Strength:? 18$" "race, and strength with its caption"
hear "Agility:? 23$" "agility with its caption"
hear "^Damage:? 25 - 47 " "damage with its caption"
hear "^Armor:? 5$" "armor with its caption"
hear "^Health:? Mana:?$" "the captions of health and mana"
hear "^Primary attribute, agility +550 240$" "the primary attribute's icon, then health and mana"
hear "Goblin Alchemist$" "the last line"
record

step "choosing Death Knight in flat review"
review_up_to "^not selected Death Knight "
# The reviewed object is the line's first, Death Knight's button: Orca
# clicks it through its action.
key KP_Divide
hear "^notification Death Knight" "the hero, by name"
record

step "flat review after the click"
review_window
hear "^Death Knight +Statistics$" "the new hero's name"
hear " Race:? Undeads +Strength:? 23$" "its race, whole, and strength"
hear "Agility:? 12$" "its agility"
hear "^Damage:? 25 - 35 " "its damage"
hear "^Armor:? 3$" "its armor"
hear "^Primary attribute, strength +675 255$" "its primary attribute's icon, health and mana"
review_up_to "^Primary attribute, strength "
review Insert+KP_Begin
hear "^Primary attribute, strength image" "the icon, reviewed"
hear "^ *Strength: / - Each point increases damage by 1 / " "and its hint"
key KP_Subtract
hear "^Leaving flat review" "flat review off"
record

step "Where am I"
key KP_Enter
hear "^spin button Level 1" "the field's role, name and level"
hear "^Death Knight" "whose level it is"
never "Level.*Level" "\"Level\" once"
record

step "Tab"
key Tab
never "spin button|push button|radio button|frame" "the focus stays, so nothing new is presented"
key KP_Enter
hear "^spin button Level 1" "still in the level field"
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

step "Escape in About"
key Escape
never "Vellmar Heroes v\\.|spin button" "the About window stays open"
key Return
hear "^Level 1 spin button" "OK closes it, back in the level field"
record

# A name is read by a voice, which says "colon" for a colon; only a hint
# (an icon's description, of several lines) keeps its own text.
step "all that was said"
mark=$started
colons=$(spoken_since_mark | grep ":" |
         grep -Ev "^ *(Attack Type: Hero|Armor Type: Hero|Strength:|Agility:|Intelligence:) / " || true)
if [ -n "$colons" ]; then
  echo "FAIL  $current: a colon said outside a hint: $(echo "$colons" | head -n 3 | tr '\n' '|')"
  failures=$((failures + 1))
else
  echo "ok    $current: no colon but in a hint"
fi

orca_session_finish
