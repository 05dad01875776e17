#!/bin/bash
# The program on an X server without a window manager: its message boxes are
# drawn, and the keyboard goes where the program, and nothing else, decides
# when a converter window comes back.
# Usage: run_bare.sh PROGRAM SCREENSHOT_TOOL OUTPUT_DIR
set -u

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_init "$1" "$2" "$3"
e2e_start_display bare
e2e_start_program

# Options > Unit Categories > the item at the given place of the window's
# list; the window (its short name) goes: switch_category NAME PLACE
switch_category() {
    local win="${!1}" downs="$2"
    converter_menu "$win" o u $(for ((i = 0; i < downs; i++)); do printf 'Down '; done) Return
    wait_until window_gone "${E2E_TITLE[$1]}" || fail "the $1 window stays after a switch"
}

# Shows a converter window from the toolbar, which leaves its id in the
# variable of its short name.
from_toolbar() {
    toolbar_button "$1"
    printf -v "$1" '%s' "$(find_window "$1")"
    [ -n "${!1}" ] || fail "no $1 window from the toolbar"
}

open_toolbar

step "message boxes drawn at their first showing"
check_failure_boxes length liquid
toolbar_button help
help="$(find_window help)"
[ -n "$help" ] || fail "no help message from the toolbar"
box_drawn "$help" "help message from the toolbar"
xdotool key Return
wait_until window_gone "${E2E_TITLE[help]}" || fail "help message still open"
from_toolbar square
converter_menu "$square" h Return
help="$(find_window help)"
[ -n "$help" ] || fail "no help message from Help > Contents"
box_drawn "$help" "Help > Contents"
xdotool key Return
wait_until window_gone "${E2E_TITLE[help]}" || fail "help message still open"

step "a window switched back to takes typing in its value box"
from_toolbar square
keys_reach "$square" text1 11 11 "Area, Mass Density from the toolbar"
switch_category square 0 # to Angle, Energy, Length
length="$(find_window length)"
[ -n "$length" ] || fail "no Angle, Energy, Length window"
keys_reach "$length" text1 12 12 "switch to Angle, Energy, Length"
switch_category length 0 # back to Area, Mass Density
keys_reach "$square" text1 13 13 "switch back to Area, Mass Density"

step "and in its result box when the user left it there"
click_text2 "$square"
switch_category square 0
switch_category length 0
keys_reach "$square" text2 14 14 "switch back to the result box"

step "a traced window"
from_toolbar temperature
keys_reach "$temperature" text1 15 15 "Force, Pressure, Temperature from the toolbar"
switch_category temperature 0 # to Angle, Energy, Length
switch_category length 1 # back to Force, Pressure, Temperature
keys_reach "$temperature" text1 16 16 "switch back to Force, Pressure, Temperature"

shot_of "$temperature" "bare-switched-back"
echo "all steps passed"
