#!/bin/bash
# Drives the real program on a virtual X server with a window manager, as a
# user would, and checks what it shows and what the X server reports about its
# windows. Usage: run_e2e.sh PROGRAM SCREENSHOT_TOOL OUTPUT_DIR [EXPECTED]
set -u

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

expected="${4:- 1.570796}"   # 90 degrees in radians, as the result box shows it

e2e_init "$1" "$2" "$3"
e2e_start_display
e2e_start_program

# --- what each step checks ---------------------------------------------------

# Types digits at once into whatever has the keyboard and checks, through
# Edit > Copy, that they reached the value box of the window; then empties the
# box again.
typed_reaches_text1() {
    local win="$1" digits="$2" what="$3"
    xdotool type --delay 40 -- "$digits"
    copy_focused_box "$win" "$digits"
    [ "$clipboard_text" = "$digits" ] || fail "$what: typed '$digits', the value box holds '$clipboard_text'"
    xdotool key ctrl+a BackSpace
}

# Shows a converter window with its toolbar button; it must come up active,
# with the keyboard in its value box.
show_from_toolbar() {
    local name="$1" digits="$2" win
    toolbar_button "$name"
    win="$(find_window "$name")"
    [ -n "$win" ] || fail "no $name window after its toolbar button"
    wait_active "$win" "$name from the toolbar"
    typed_reaches_text1 "$win" "$digits" "$name from the toolbar"
    shown="$win"
}

# The window's Motif hints ask for a title bar and no window menu, minimise,
# maximise or close, in the decorations and in the functions alike.
no_buttons() {
    local win="$1" what="$2" hints flags functions decorations
    hints="$(window_property "$win" _MOTIF_WM_HINTS)"
    IFS=', ' read -r flags functions decorations _ <<<"$hints"
    [ -n "$decorations" ] || fail "$what: no Motif hints ($hints)"
    ((flags & 2)) || fail "$what: the Motif hints leave the decorations to the window manager ($hints)"
    ((decorations & 0x8)) || fail "$what: no title bar in the Motif hints ($hints)"
    ((decorations & (0x1 | 0x10 | 0x20 | 0x40) )) && fail "$what: window menu, minimise or maximise decorated ($hints)"
    ((flags & 1)) || fail "$what: the Motif hints allow every function ($hints)"
    ((functions & (0x1 | 0x8 | 0x10 | 0x20) )) && fail "$what: minimise, maximise or close allowed ($hints)"
    echo "$what: Motif hints $hints"
}

toolbar_at_top_centre() {
    local left top width height
    read -r left top width height <<<"$(outer_frame "$toolbar")"
    near "$top" 0 && near $((2 * left + width)) "$E2E_SCREEN_WIDTH" 2
}

chart_at_bottom_left() {
    local left top width height
    read -r left top width height <<<"$(outer_frame "$1")"
    near "$left" 0 && near $((top + height)) "$E2E_SCREEN_HEIGHT"
}

# --- the start-up box and the floating toolbar -------------------------------

step "start-up box and toolbar"
[ -n "$(find_window intro)" ] || fail "no start-up box"
shot "startup-box"
open_toolbar
wait_until toolbar_at_top_centre \
    || fail "the toolbar's outer frame is not at the top edge, centred: $(outer_frame "$toolbar")"
echo "toolbar frame: $(outer_frame "$toolbar")"
no_buttons "$toolbar" "toolbar"
shot "toolbar"

# --- each converter button leaves its window active --------------------------

step "converter windows from the toolbar"
digits=101
for name in weight length liquid temperature time_vel square; do
    show_from_toolbar "$name" "$digits"
    [ "$name" = weight ] && weight="$shown"
    digits=$((digits + 101))
done
no_buttons "$weight" "weight window"
square="$shown"

step "unit categories switch"
# Options > Unit Categories, its first item: "Angle, Energy, Length ".
converter_menu "$square" o u Return
length="$(find_window length)"
[ -n "$length" ] || fail "no Angle, Energy, Length window after the switch"
wait_active "$length" "switch to Angle, Energy, Length"
typed_reaches_text1 "$length" 707 "switch to Angle, Energy, Length"
shot "length-window"

# --- a conversion, read back from the result box -----------------------------

step "conversion"
# Source unit by the keyboard: Units > Angle Measure > Source > From Degree.
converter_menu "$length" u a s Down Return
shot "source-chosen"
click_text1 "$length"
xdotool key ctrl+a
xdotool type --delay 40 -- "90"
shot "value-typed"
# Target unit: Units > Angle Measure > Target > To Radian.
converter_menu "$length" u a t Return
shot "target-chosen"
click_text2 "$length"
copy_focused_box "$length" "$expected"
shot "result-copied"
[ "$clipboard_text" = "$expected" ] || fail "result box shows '$clipboard_text', expected '$expected'"
echo "result: '$clipboard_text'"

# The picture for the README: the toolbar, the converter window with its
# result, and its menu open below it on Units > Angle Measure > Source.
click_text1 "$length"
click_at "$length" "$E2E_PANEL_X" 110 3
xdotool key --delay 60 u a s
shot "readme" 330 0 600 660
xdotool key Escape Escape Escape Escape
click_text1 "$length"
xdotool key ctrl+a BackSpace

# --- a paste from a clipboard whose owner does not answer --------------------

# Edit > Paste into the value box of a window.
paste_into_text1() {
    click_text1 "$1"
    xdotool key ctrl+a
    converter_menu "$1" e Down Down Return
}

step "paste"
own_clipboard "4321"
paste_into_text1 "$length"
copy_focused_box "$length" "4321"
[ "$clipboard_text" = "4321" ] || fail "pasted 4321, the value box holds '$clipboard_text'"

step "paste from an owner that does not answer"
own_clipboard "999"
kill -STOP "$clipboard_owner"
started=$SECONDS
paste_into_text1 "$length"
box="$(window "^Velmar's Conversions$")"
[ -n "$box" ] || fail "no message box for a clipboard that does not answer"
waited=$((SECONDS - started))
shot "paste-failed"
[ "$waited" -le 8 ] || fail "the paste waited ${waited}s for the clipboard, more than one wait"
xdotool key Return
wait_until window_gone "^Velmar's Conversions$" || fail "the message box stays open"
kill -KILL "$clipboard_owner"
wait_active "$length" "after the failed paste"
copy_focused_box "$length" "4321"
[ "$clipboard_text" = "4321" ] || fail "a failed paste changed the value box to '$clipboard_text'"
echo "failed paste reported after ${waited}s, the value box kept its text"
click_text1 "$length"
xdotool key ctrl+a BackSpace

# --- message boxes give the keyboard back ------------------------------------

step "help message from the toolbar"
toolbar_button help
help="$(find_window help)"
[ -n "$help" ] || fail "no help message"
shot "help-message"
wait_active "$help" "help message"
xdotool key Return
wait_until window_gone "${E2E_TITLE[help]}" || fail "help message still open"

step "help message from Help > Contents"
# In a tool window, which the window manager does not give the keyboard back
# to by itself.
show_from_toolbar square 808
square="$shown"
converter_menu "$square" h Return
help="$(find_window help)"
[ -n "$help" ] || fail "no help message from Help > Contents"
wait_active "$help" "Help > Contents"
xdotool key Return
wait_until window_gone "${E2E_TITLE[help]}" || fail "help message still open"
wait_active "$square" "after Help > Contents"
typed_reaches_text1 "$square" 809 "after Help > Contents"
shot "help-closed"
show_from_toolbar length 810

# --- Always on Top changes the window in place --------------------------------

always_on_top() {
    local state="$1" before after
    before="$(client_geometry "$length")"
    # Help > Always on Top, the last item.
    converter_menu "$length" h Up Return
    if [ "$state" = on ]; then
        wait_until has_net_state "$length" ABOVE || fail "Always on Top: no _NET_WM_STATE_ABOVE"
    else
        wait_until eval '! has_net_state "$length" ABOVE' || fail "Always on Top off: _NET_WM_STATE_ABOVE stays"
    fi
    [ "$(find_window length)" = "$length" ] || fail "Always on Top $state: the window has a new X id"
    after="$(client_geometry "$length")"
    [ "$after" = "$before" ] || fail "Always on Top $state: the window moved from $before to $after"
    is_active "$length" || fail "Always on Top $state: the window lost the keyboard to $(active_window)"
    typed_reaches_text1 "$length" "$2" "Always on Top $state"
}

step "Always on Top"
always_on_top on 909
shot "always-on-top"
always_on_top off 1001

# --- a minimised window comes back from its toolbar button --------------------

step "minimised window"
xdotool windowminimize --sync "$length"
[ "$(icccm_state "$length")" = Iconic ] || fail "the window did not minimise"
toolbar_button length
wait_until eval '[ "$(icccm_state "$length")" = Normal ]' \
    || fail "the minimised window stays $(icccm_state "$length") after its toolbar button"
has_net_state "$length" HIDDEN && fail "the window came back still hidden"
wait_active "$length" "back from minimised"
typed_reaches_text1 "$length" 1102 "back from minimised"

# --- the heat-index chart in the bottom-left corner ---------------------------

step "heat-index chart"
show_from_toolbar temperature 1203
temperature="$shown"
# Options > Factors (its letter is also Font's, so it is only selected) > Heat Index.
converter_menu "$temperature" o f Right Down Return
chart="$(find_window heat_index)"
[ -n "$chart" ] || fail "no heat-index chart"
wait_until chart_at_bottom_left "$chart" \
    || fail "the chart's outer frame is not in the bottom-left corner: $(outer_frame "$chart")"
echo "chart frame: $(outer_frame "$chart")"
shot "heat-index-chart"

# --- the end ----------------------------------------------------------------

step "Exit Program"
click_text1 "$temperature"
# Options > Exit Program.
converter_menu "$temperature" o x
e2e_wait_program_end
shot "ended"
echo "all steps passed"
