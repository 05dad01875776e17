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

# Digits typed at once reach the value box of the window.
typed_reaches_text1() {
    keys_reach "$1" text1 "$2" "$2" "$3"
}

# The window manager has made the window active again, and digits typed at
# once reach the value box, which holds VALUE besides them.
keyboard_back_in_text1() {
    local win="$1" what="$2" value="${3:-}"
    wait_active "$win" "$what"
    keys_reach "$win" text1 7 "${value}7" "$what" "$value"
}

# The outer frame of a window stands in the middle of the screen.
centred() {
    local left top width height
    read -r left top width height <<<"$(outer_frame "$1")"
    near $((2 * left + width)) "$E2E_SCREEN_WIDTH" 2 && near $((2 * top + height)) "$E2E_SCREEN_HEIGHT" 2
}

# A message box is in the middle of the screen, whatever window owns it.
box_centred() {
    wait_until centred "$1" || fail "$2: the box is not in the middle of the screen: $(outer_frame "$1")"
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
intro="$(find_window intro)"
[ -n "$intro" ] || fail "no start-up box"
shot_of "$intro" "startup-box"
open_toolbar
wait_until toolbar_at_top_centre \
    || fail "the toolbar's outer frame is not at the top edge, centred: $(outer_frame "$toolbar")"
echo "toolbar frame: $(outer_frame "$toolbar")"
no_buttons "$toolbar" "toolbar"
shot_of "$toolbar" "toolbar"

# --- the failure boxes, drawn at their first showing ---------------------------

step "failure boxes of windows without a trace"
check_failure_boxes length liquid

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
shot_of "$length" "length-window"

step "a window switched back to has the keyboard where it was left"
# And back: the first category item of Angle, Energy, Length is "Area, Mass Density".
converter_menu "$length" o u Return
wait_active "$square" "switch back to Area, Mass Density"
typed_reaches_text1 "$square" 708 "switch back to Area, Mass Density"
# The user clicks into the result box, switches away and back: typing goes
# on there.
click_text2 "$square"
converter_menu "$square" o u Return
wait_active "$length" "switch to Angle, Energy, Length from the result box"
converter_menu "$length" o u Return
wait_active "$square" "switch back to the result box"
keys_reach "$square" text2 709 709 "switch back to the result box"
# The same through the toolbar's buttons.
toolbar_button length
wait_active "$length" "Angle, Energy, Length from the toolbar over the result box"
toolbar_button square
wait_active "$square" "back to the result box from the toolbar"
keys_reach "$square" text2 712 712 "back to the result box from the toolbar"
click_text1 "$square"
# A traced window: Force, Pressure, Temperature and back, its item the second.
show_from_toolbar temperature 710
temperature="$shown"
converter_menu "$temperature" o u Return
wait_active "$length" "switch from Force, Pressure, Temperature"
converter_menu "$length" o u Down Return
keyboard_back_in_text1 "$temperature" "switch back to Force, Pressure, Temperature"
show_from_toolbar length 711

# --- a conversion, read back from the result box -----------------------------

step "conversion"
# Source unit by the keyboard: Units > Angle Measure > Source > From Degree.
converter_menu "$length" u a s Down Return
shot_of "$length" "source-chosen"
click_text1 "$length"
xdotool key ctrl+a
xdotool type --delay 40 -- "90"
shot_of "$length" "value-typed"
# Target unit: Units > Angle Measure > Target > To Radian.
converter_menu "$length" u a t Return
shot_of "$length" "target-chosen"
click_text2 "$length"
copy_focused_box "$length" "$expected"
shot_of "$length" "result-copied"
[ "$clipboard_text" = "$expected" ] || fail "result box shows '$clipboard_text', expected '$expected'"
echo "result: '$clipboard_text'"

# The picture for the README: the toolbar, the converter window with its
# result, and its menu open below it on Units > Angle Measure > Source.
click_text1 "$length"
click_at "$length" "$E2E_PANEL_X" 110 3
xdotool key --delay 60 u a s
shot_of "$length" "readme" 330 0 600 660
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
box_drawn "$box" "the failed paste"
shot "paste-failed"
[ "$waited" -le 8 ] || fail "the paste waited ${waited}s for the clipboard, more than one wait"
box_centred "$box" "the failed paste"
xdotool key Return
wait_until window_gone "^Velmar's Conversions$" || fail "the message box stays open"
end_owner "$clipboard_owner"
wait_active "$length" "after the failed paste"
copy_focused_box "$length" "4321"
[ "$clipboard_text" = "4321" ] || fail "a failed paste changed the value box to '$clipboard_text'"
echo "failed paste reported after ${waited}s, the value box kept its text"

# Stops the owner of the text (its id first), pastes by the command that
# follows, and checks that the value box of the Angle, Energy, Length window
# still holds KEPT and that the program gave up after the one wait of 5 s
# (Qt's own reading waits three times as long, then empties the selection).
# Reading the box back adds up to a couple of seconds.
# paste_from_silent_owner WHAT OWNER KEPT COMMAND...
paste_from_silent_owner() {
    local what="$1" owner="$2" kept="$3" started waited
    shift 3
    kill -STOP "$owner"
    started=$SECONDS
    "$@"
    copy_focused_box "$length" "$kept"
    waited=$((SECONDS - started))
    end_owner "$owner"
    [ "$clipboard_text" = "$kept" ] || fail "$what from a silent owner changed the value box to '$clipboard_text'"
    [ "$waited" -le 10 ] || fail "$what waited ${waited}s for the text, more than one wait"
    echo "$what: given up after ${waited}s, the value box kept its text"
}

# The keys of the box's own paste: nothing changed.
for keys in ctrl+v shift+Insert; do
    step "$keys from an owner that does not answer"
    own_clipboard "888"
    click_text1 "$length"
    xdotool key ctrl+a
    paste_from_silent_owner "$keys" "$clipboard_owner" 4321 xdotool key "$keys"
done
step "ctrl+v and shift+Insert from an owner that answers"
own_clipboard "65"
click_text1 "$length"
xdotool key ctrl+a ctrl+v End shift+Insert
copy_focused_box "$length" "6565"
[ "$clipboard_text" = "6565" ] || fail "ctrl+v and shift+Insert pasted '$clipboard_text', not 6565"

# Each way of pasting: 12 typed, 5 pasted and undone without moving the caret
# in between, which would make a step of its own by itself.
paste_by() {
    case "$1" in
    ctrl+v | shift+Insert) xdotool key "$1" ;;
    "Edit > Paste") converter_menu "$length" e Down Down Return ;;
    "the middle button") click_at "$length" "$E2E_TEXT1_X" "$E2E_TEXT1_Y" 2 ;;
    esac
}
for how in ctrl+v shift+Insert "Edit > Paste" "the middle button"; do
    step "a paste by $how is one undo step of its own"
    if [ "$how" = "the middle button" ]; then own_primary "5"; else own_clipboard "5"; fi
    click_text1 "$length"
    xdotool key ctrl+a BackSpace
    xdotool type --delay 40 -- 12
    paste_by "$how"
    xdotool key ctrl+z
    copy_focused_box "$length" "12"
    [ "$clipboard_text" = "12" ] || fail "typed 12, pasted 5 by $how and undid: the value box holds '$clipboard_text', not 12"
done

step "a clipboard that holds a picture and no text"
own_picture
click_text1 "$length"
xdotool key ctrl+a
converter_menu "$length" e Down Down Return
sleep 0.5
window_gone "$E2E_FAILURE_BOX" || fail "Edit > Paste of a picture reports a failure"
copy_focused_box "$length" ""
[ -z "$clipboard_text" ] || fail "Edit > Paste of a picture left '$clipboard_text' in the value box, not nothing"
xdotool type --delay 40 -- 34
own_picture
click_text1 "$length"
xdotool key ctrl+a ctrl+v
copy_focused_box "$length" ""
[ -z "$clipboard_text" ] || fail "ctrl+v of a picture left '$clipboard_text' in the value box, not nothing"

step "a text that begins with a byte order mark"
own_clipboard $'\xef\xbb\xbf12.5'
click_text1 "$length"
xdotool key ctrl+a ctrl+v
copy_focused_box "$length" "12.5"
[ "$clipboard_text" = "12.5" ] || fail "pasted a byte order mark and 12.5: the value box holds '$(printf '%s' "$clipboard_text" | od -An -c)'"

step "a text longer than a box holds"
letters="$(head -c 32766 /dev/zero | tr '\0' 'a')"
own_clipboard "${letters}"$'\xf0\x9f\x98\x80'
click_text1 "$length"
xdotool key ctrl+a ctrl+v
copy_focused_box "$length" "$letters"
[ "$clipboard_text" = "$letters" ] \
    || fail "pasted 32766 letters and an emoji: the value box copies as ${#clipboard_text} characters ending in '${clipboard_text: -2}'"
click_text1 "$length"
xdotool key ctrl+a BackSpace

# The middle button pastes the primary selection, read the same way.
step "middle button"
click_text1 "$length"
xdotool key ctrl+a BackSpace
own_primary "31"
click_at "$length" "$E2E_TEXT1_X" "$E2E_TEXT1_Y" 2
copy_focused_box "$length" "31"
[ "$clipboard_text" = "31" ] || fail "the middle button pasted '$clipboard_text', not 31"
step "middle button from an owner that does not answer"
own_primary "77"
paste_from_silent_owner "the middle button" "$primary_owner" 31 \
    click_at "$length" "$E2E_TEXT1_X" "$E2E_TEXT1_Y" 2
click_text1 "$length"
xdotool key ctrl+a BackSpace

# --- message boxes give the keyboard back ------------------------------------

step "help message from the toolbar"
toolbar_button help
help="$(find_window help)"
[ -n "$help" ] || fail "no help message"
box_drawn "$help" "help message from the toolbar"
shot "help-message"
wait_active "$help" "help message"
box_centred "$help" "help message from the toolbar"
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
box_centred "$help" "Help > Contents"
box_drawn "$help" "Help > Contents"
xdotool key Return
wait_until window_gone "${E2E_TITLE[help]}" || fail "help message still open"
wait_active "$square" "after Help > Contents"
typed_reaches_text1 "$square" 809 "after Help > Contents"
shot_of "$square" "help-closed"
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
shot_of "$length" "always-on-top"
always_on_top off 1001

step "a topmost window hidden and shown again"
show_from_toolbar weight 1010
weight="$shown"
converter_menu "$weight" h Up Return
wait_until has_net_state "$weight" ABOVE || fail "Always on Top in Volume, Dry Weight: no _NET_WM_STATE_ABOVE"
# The topmost window is the one it was, above, with a title bar and no
# buttons asked for, and has the keyboard in its value box.
topmost_back() {
    [ "$(find_window weight)" = "$weight" ] || fail "$1: the topmost window came back as a new X window"
    wait_until has_net_state "$weight" ABOVE || fail "$1: the topmost window came back without _NET_WM_STATE_ABOVE"
    no_buttons "$weight" "$1"
    keyboard_back_in_text1 "$weight" "$1"
}
# Options > Unit Categories > "Angle, Energy, Length ", then back by the toolbar.
converter_menu "$weight" o u Return
wait_active "$length" "switch from the topmost window"
toolbar_button weight
topmost_back "topmost, back by the toolbar"
shot_of "$weight" "topmost-again"
# Hidden by the toolbar, back by Unit Categories > "Volume, Dry Weight ", the
# fifth item of Angle, Energy, Length.
toolbar_button length
wait_active "$length" "the toolbar from the topmost window"
converter_menu "$length" o u Down Down Down Down Return
topmost_back "topmost, back by Unit Categories"
# A message box over the topmost window shown again: drawn, in the middle,
# and the keyboard back in the window when it closes.
converter_menu "$weight" h Return
help="$(find_window help)"
[ -n "$help" ] || fail "no help message from the topmost window"
box_drawn "$help" "Help > Contents in the topmost window"
box_centred "$help" "Help > Contents in the topmost window"
xdotool key Return
wait_until window_gone "${E2E_TITLE[help]}" || fail "help message still open"
keyboard_back_in_text1 "$weight" "after Help > Contents in the topmost window"
converter_menu "$weight" h Up Return
wait_until eval '! has_net_state "$weight" ABOVE' || fail "Always on Top off: _NET_WM_STATE_ABOVE stays"
show_from_toolbar length 1011

# --- a minimised window comes back from its toolbar button --------------------

step "minimised window"
xdotool windowminimize --sync "$length"
[ "$(icccm_state "$length")" = Iconic ] || fail "the window did not minimise"
toolbar_button length
wait_until eval '[ "$(icccm_state "$length")" = Normal ]' \
    || fail "the minimised window stays $(icccm_state "$length") after its toolbar button"
has_net_state "$length" HIDDEN && fail "the window came back still hidden"
[ "$(find_window length)" = "$length" ] || fail "the minimised window came back as a new X window"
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
shot_of "$chart" "heat-index-chart"
# Hidden by Factors > Wind Chill, shown again by Heat Index: the same window,
# where it was, with the keyboard.
before="$(outer_frame "$chart")"
converter_menu "$temperature" o f Right Down Down Return
[ -n "$(window "Conversions Wind Chill Factor")" ] || fail "no wind-chill chart"
wait_until window_gone "${E2E_TITLE[heat_index]}" || fail "Wind Chill leaves the heat-index chart shown"
converter_menu "$temperature" o f Right Down Return
[ "$(find_window heat_index)" = "$chart" ] || fail "the heat-index chart came back as a new X window"
wait_active "$chart" "heat-index chart shown again"
[ "$(outer_frame "$chart")" = "$before" ] || fail "the chart came back at $(outer_frame "$chart"), not $before"
window_gone "Conversions Wind Chill Factor" || fail "Heat Index leaves the wind-chill chart shown"
shot_of "$chart" "heat-index-chart-again"

# --- windows opened from a converter window give the keyboard back -------------

# A chart closed by a double-click, then one closed by the window manager.
xdotool mousemove --sync --window "$chart" 100 100 click --repeat 2 --delay 80 1
wait_until window_gone "${E2E_TITLE[heat_index]}" || fail "the chart stays after a double-click"
keyboard_back_in_text1 "$temperature" "chart closed by a double-click"
converter_menu "$temperature" o f Right Return
chart="$(window "Conversions Dew Point Factor")"
[ -n "$chart" ] || fail "no dew-point chart"
wait_active "$chart" "dew-point chart"
xdotool key alt+F4
wait_until window_gone "Conversions Dew Point Factor" || fail "the chart stays after alt+F4"
keyboard_back_in_text1 "$temperature" "chart closed by the window manager"

step "font dialog"
# Options > Font in a tool window, closed by OK, Cancel and the window manager.
show_from_toolbar square 1301
square="$shown"
for keys in Return Escape alt+F4; do
    converter_menu "$square" o f
    dialog="$(window "^Font$")"
    [ -n "$dialog" ] || fail "no font dialog"
    wait_active "$dialog" "font dialog"
    [ "$keys" = Return ] && shot_of "$dialog" "font-dialog"
    xdotool key "$keys"
    wait_until window_gone "^Font$" || fail "the font dialog stays after $keys"
    keyboard_back_in_text1 "$square" "font dialog closed by $keys"
done

step "About box"
show_from_toolbar liquid 1401
liquid="$shown"
for how in double-click alt+F4; do
    # Help > About Velmar, the second item.
    converter_menu "$liquid" h Down Return
    about="$(window "^About Velmar's Conversions$")"
    [ -n "$about" ] || fail "no About box"
    wait_active "$about" "About box"
    [ "$how" = double-click ] && shot_of "$about" "about-box"
    if [ "$how" = double-click ]; then
        xdotool mousemove --sync --window "$about" 10 10 click --repeat 2 --delay 80 1
    else
        xdotool key alt+F4
    fi
    wait_until window_gone "^About Velmar's Conversions$" || fail "the About box stays after $how"
    keyboard_back_in_text1 "$liquid" "About box closed by $how"
done

step "error window"
# Units > Time > Source > From Millennium, then Target > To Picosecond: far
# beyond what a result can hold, whatever the value.
show_from_toolbar time_vel 1501
time_vel="$shown"
click_text1 "$time_vel"
xdotool type -- 5
converter_menu "$time_vel" u t s Up Return
for keys in Return Escape alt+c alt+F4; do
    converter_menu "$time_vel" u t t Return
    error="$(window "^- Pertrace -$")"
    [ -n "$error" ] || fail "no error window"
    wait_active "$error" "error window"
    [ "$keys" = Return ] && shot_of "$error" "error-window"
    xdotool key "$keys"
    wait_until window_gone "^- Pertrace -$" || fail "the error window stays after $keys"
    keyboard_back_in_text1 "$time_vel" "error window closed by $keys" 5
done
show_from_toolbar temperature 1601

# --- the end ----------------------------------------------------------------

step "Exit Program"
click_text1 "$temperature"
# Options > Exit Program.
converter_menu "$temperature" o x
e2e_wait_program_end
shot "ended"
echo "all steps passed"
