#!/bin/bash
# The keyboard when a converter window comes back, on an X server without a
# window manager: nothing but the program decides where the keyboard goes.
# Usage: run_bare.sh PROGRAM SCREENSHOT_TOOL OUTPUT_DIR
set -u

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_init "$1" "$2" "$3"
e2e_start_display bare
e2e_start_program

# Types digits at once into whatever has the keyboard; a box of the window
# (text1 or text2) must then hold them, read back with Edit > Copy. Leaves the
# box empty, with the keyboard in it.
keys_reach() {
    local win="$1" box="$2" digits="$3" what="$4"
    xdotool type --delay 40 -- "$digits"
    "click_$box" "$win"
    copy_focused_box "$win" "$digits"
    [ "$clipboard_text" = "$digits" ] || fail "$what: typed '$digits', $box holds '$clipboard_text'"
    xdotool key ctrl+a BackSpace
}

# Options > Unit Categories > the item at the given place of the window's list.
switch_category() {
    local win="$1" downs="$2"
    converter_menu "$win" o u $(for ((i = 0; i < downs; i++)); do printf 'Down '; done) Return
}

open_toolbar

step "a window switched back to takes typing in its value box"
toolbar_button square
square="$(find_window square)"
[ -n "$square" ] || fail "no Area, Mass Density window"
keys_reach "$square" text1 11 "Area, Mass Density from the toolbar"
switch_category "$square" 0 # Angle, Energy, Length
length="$(find_window length)"
[ -n "$length" ] || fail "no Angle, Energy, Length window"
keys_reach "$length" text1 12 "switch to Angle, Energy, Length"
switch_category "$length" 0 # Area, Mass Density
wait_until window_gone "${E2E_TITLE[length]}" || fail "Angle, Energy, Length stays"
keys_reach "$square" text1 13 "switch back to Area, Mass Density"

step "and in its result box when the user left it there"
click_text2 "$square"
switch_category "$square" 0
wait_until window_gone "${E2E_TITLE[square]}" || fail "Area, Mass Density stays"
switch_category "$length" 0
wait_until window_gone "${E2E_TITLE[length]}" || fail "Angle, Energy, Length stays"
keys_reach "$square" text2 14 "switch back to the result box"

step "a traced window"
toolbar_button temperature
temperature="$(find_window temperature)"
[ -n "$temperature" ] || fail "no Force, Pressure, Temperature window"
keys_reach "$temperature" text1 15 "Force, Pressure, Temperature from the toolbar"
switch_category "$temperature" 0 # Angle, Energy, Length
wait_until window_gone "${E2E_TITLE[temperature]}" || fail "Force, Pressure, Temperature stays"
switch_category "$length" 1 # Force, Pressure, Temperature
wait_until window_gone "${E2E_TITLE[length]}" || fail "Angle, Energy, Length stays"
keys_reach "$temperature" text1 16 "switch back to Force, Pressure, Temperature"

echo "all steps passed"
