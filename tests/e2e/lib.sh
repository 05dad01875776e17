# Shared steps of the end-to-end tests, sourced by the scripts that drive the
# real program: a virtual X server of their own with a window manager on it,
# the program, its windows, the mouse and keyboard through xdotool, and what
# the X server reports about the windows (xprop, xwininfo) and the clipboard
# (xclip).
#
#   source lib.sh
#   e2e_init PROGRAM SCREENSHOT_TOOL OUTPUT_DIR   # skips with 77 without the tools
#   e2e_start_display                             # Xvfb and openbox
#   e2e_start_program
#   ...steps, each failing through `fail`...
#
# Every process started here is ended by its id when the script exits.

# The screen of the virtual X server, in pixels.
E2E_SCREEN_WIDTH=1024
E2E_SCREEN_HEIGHT=768
# How long a step may wait for the program or the window manager, in seconds.
E2E_TIMEOUT="${E2E_TIMEOUT:-20}"

e2e_pids=()
e2e_step=0

# --- set-up and clean-up -----------------------------------------------------

e2e_init() {
    e2e_program="$1"
    e2e_shooter="$2"
    e2e_outdir="$3"
    local tool
    for tool in Xvfb openbox xdotool xclip xprop xwininfo; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
    mkdir -p "$e2e_outdir"
    rm -f "$e2e_outdir"/*.png
    e2e_work="$(mktemp -d)"
    trap e2e_cleanup EXIT
}

e2e_cleanup() {
    local i
    # Last started, first ended: the program before the window manager before
    # the X server.
    for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
        kill "${e2e_pids[i]}" 2>/dev/null
        kill -CONT "${e2e_pids[i]}" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$e2e_work"
}

# Keeps the id of a process started in the background, to end it on exit.
e2e_started() {
    e2e_pids+=("$1")
}

fail() {
    echo "FAIL: $*"
    shot "failure"
    if [ -s "$e2e_work/program.log" ]; then
        echo "--- program output"
        cat "$e2e_work/program.log"
    fi
    exit 1
}

step() {
    echo "--- ${SECONDS}s: $*"
}

# Whether a window is drawn on the X server, read back from its pixels
# (velmar_drawn, beside the screenshot tool): drawn KIND WINDOW WHAT, KIND
# "box" for a message box (its text and its button) or "window" for any.
drawn() {
    local tool
    tool="$(dirname "$e2e_shooter")/velmar_drawn"
    wait_until "$tool" "$1" "$2" >/dev/null || fail "$3: the $1 is not drawn: $("$tool" "$1" "$2")"
    echo "$3: $("$tool" "$1" "$2")"
}

box_drawn() {
    drawn box "$1" "$2"
}

# Checks that a window is drawn and takes a picture of the screen with it:
# shot_of WINDOW NAME [LEFT TOP WIDTH HEIGHT]
shot_of() {
    drawn window "$1" "$2"
    shot "${@:2}"
}

# Saves a picture of the screen, numbered in the order taken:
# shot NAME [LEFT TOP WIDTH HEIGHT] (the whole screen without a part given).
shot() {
    e2e_step=$((e2e_step + 1))
    "$e2e_shooter" "$(printf '%s/%02d-%s.png' "$e2e_outdir" "$e2e_step" "$1")" "${@:2}" 2>/dev/null || true
}

# Runs a command until it succeeds, every tenth of a second, for at most
# E2E_TIMEOUT seconds. Fails when it never does.
wait_until() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Starts a virtual X server of our own and leaves its display name (":N") in
# $e2e_display: e2e_start_xvfb NAME (NAME tells its files apart).
e2e_start_xvfb() {
    local displayfile="$e2e_work/$1.display" number
    : > "$displayfile"
    rm -f "$displayfile"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT}x24" -nolisten tcp \
        3>"$displayfile" 2>"$e2e_work/$1.log" &
    e2e_started $!
    wait_until test -s "$displayfile" || fail "Xvfb did not start: $(cat "$e2e_work/$1.log")"
    number="$(tr -dc '0-9' < "$displayfile")"
    [ -n "$number" ] || fail "Xvfb gave no display number"
    e2e_display=":$number"
}

# A virtual X server of our own, and openbox managing it; with "bare", no
# window manager at all; with "metacity", metacity in place of openbox.
e2e_start_display() {
    local wm="${1:-openbox}"
    e2e_start_xvfb xvfb
    export DISPLAY="$e2e_display"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export XDG_RUNTIME_DIR="$e2e_work"
    [ "$wm" = bare ] && return
    # The window manager with its packaged settings, none of the user's.
    mkdir -p "$e2e_work/home"
    HOME="$e2e_work/home" XDG_CONFIG_HOME="$e2e_work/config" "$wm" --sm-disable >"$e2e_work/$wm.log" 2>&1 &
    e2e_started $!
    wait_until e2e_wm_running || fail "$wm did not take the screen: $(cat "$e2e_work/$wm.log")"
}

e2e_wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts the program; its output goes to the log shown on failure. It finds
# none of the accessory programs it could start, whatever this machine has.
e2e_start_program() {
    mkdir -p "$e2e_work/no-programs"
    PATH="$e2e_work/no-programs" "$e2e_program" >"$e2e_work/program.log" 2>&1 &
    app_pid=$!
    e2e_started "$app_pid"
}

# Waits until the program has ended by itself.
e2e_wait_program_end() {
    wait_until e2e_program_gone || fail "the program did not end"
    wait "$app_pid"
}

e2e_program_gone() {
    ! kill -0 "$app_pid" 2>/dev/null
}

# --- windows ---------------------------------------------------------------

# Waits for a visible window whose title matches (a case-insensitive regular
# expression), and prints its id.
window() {
    timeout "$E2E_TIMEOUT" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

window_gone() {
    ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

active_window() {
    xdotool getactivewindow 2>/dev/null
}

is_active() {
    [ "$(active_window)" = "$1" ]
}

# Waits until the window manager has made the window active.
wait_active() {
    wait_until is_active "$1" || fail "$2: window $1 is not active (active: $(active_window), focus: $(xdotool getwindowfocus 2>/dev/null))"
}

# Clicks with a mouse button at a point of a window's client area. The pointer
# first goes one pixel aside: xdotool waits for it to move, which it would not
# when it were already at the point.
click_at() {
    xdotool mousemove --window "$1" $(($2 + 1)) "$3" \
        mousemove --sync --window "$1" "$2" "$3" click "${4:-1}"
}

# A property of a window as xprop prints it, after the "=" or ":".
window_property() {
    xprop -id "$1" "$2" 2>/dev/null | sed -n 's/^[^=:]*[=:] *//p'
}

# Whether the window's _NET_WM_STATE holds a state (ABOVE, HIDDEN, ...).
has_net_state() {
    window_property "$1" _NET_WM_STATE | grep -q "_NET_WM_STATE_$2"
}

# The window's ICCCM state: Normal, Iconic or Withdrawn.
icccm_state() {
    xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: *//p'
}

# The client area as the X server reports it: "left top width height".
client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# The outer frame the window manager has put around a window, from its client
# area and _NET_FRAME_EXTENTS: "left top width height".
outer_frame() {
    local x y w h l r t b
    read -r x y w h <<<"$(client_geometry "$1")"
    read -r l r t b <<<"$(window_property "$1" _NET_FRAME_EXTENTS | tr -d ',')"
    echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}

# Whether two numbers lie within a tolerance of each other.
near() {
    local d=$(($1 - $2))
    [ "${d#-}" -le "${3:-1}" ]
}

# --- the clipboard ---------------------------------------------------------

clipboard() {
    timeout 2 xclip -o -selection clipboard 2>/dev/null
}

# Waits until the clipboard holds the given text, and leaves what it holds
# then (or after the wait, whatever it holds) in $clipboard_text.
wait_clipboard() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while :; do
        clipboard_text="$(clipboard)"
        [ "$clipboard_text" = "$1" ] && break
        [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.1
    done
}

# Puts a text on the clipboard from an owner of our own (xclip in the
# foreground, serving until someone else takes the clipboard over), and waits
# until it serves it; its process id is left in clipboard_owner, to stop or end
# it.
own_clipboard() {
    printf '%s' "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    clipboard_owner=$!
    e2e_started "$clipboard_owner"
    wait_clipboard "$1"
    [ "$clipboard_text" = "$1" ] || fail "xclip does not serve '$1' on the clipboard"
}

# The same for the primary selection; the owner's process id is left in
# primary_owner.
own_primary() {
    printf '%s' "$1" | xclip -quiet -selection primary -i >/dev/null 2>&1 &
    primary_owner=$!
    e2e_started "$primary_owner"
    wait_until primary_served "$1" || fail "xclip does not serve '$1' as the primary selection"
}

primary_served() {
    [ "$(timeout 2 xclip -o -selection primary 2>/dev/null)" = "$1" ]
}

# Puts a picture on the clipboard, and nothing else, from an owner of our own
# (xclip, as own_clipboard); its process id is left in clipboard_owner.
own_picture() {
    local picture="$e2e_work/picture.png"
    printf '\x89PNG\r\n\x1a\n%s' "$(head -c 600 /dev/zero | tr '\0' 'x')" >"$picture"
    xclip -quiet -selection clipboard -t image/png -i "$picture" >/dev/null 2>&1 &
    clipboard_owner=$!
    e2e_started "$clipboard_owner"
    wait_until offers_picture || fail "xclip does not serve a picture on the clipboard"
}

offers_picture() {
    timeout 2 xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx image/png
}

# Ends a clipboard owner started above, stopped or not, quietly.
end_owner() {
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

# --- the program's windows -------------------------------------------------

# Titles that find each window, as xdotool search patterns.
declare -A E2E_TITLE=(
    [intro]="^Velmar's IntroBox$"
    [toolbar]="Floating ToolBar$"
    [help]="^Help File$"
    [length]="Conversions  Angle, Energy, Length"
    [square]="Conversions  Area, Mass Density"
    [liquid]="Conversions  Liquid, Power"
    [temperature]="Conversions  Force, Pressure, Temperature"
    [time_vel]="Conversions  Time, Velocity"
    [weight]="Conversions  Volume, Dry Weight"
    [heat_index]="Conversions Heat Index Factor"
)

# Centres of the floating toolbar's buttons in its client area, in pixels
# (their places in twips, on a panel that starts 48 twips left of the window).
declare -A E2E_TOOLBAR_X=(
    [wordpad]=20 [calculator]=52 [weight]=82 [length]=114 [liquid]=145
    [temperature]=176 [time_vel]=208 [square]=240 [help]=270 [exit]=300
)
E2E_TOOLBAR_Y=21

# Points of a converter window's client area: two spots of the source caption
# panel, where the right button pops the menu up, and the value and result
# boxes.
E2E_PANEL_X=12
E2E_PANEL_Y=(43 100)
E2E_TEXT1_X=258
E2E_TEXT1_Y=53
E2E_TEXT2_X=258
E2E_TEXT2_Y=91
# The centre of a converter window's first picture button, WordPad.
E2E_WORDPAD_X=18
E2E_WORDPAD_Y=18
e2e_menus=0

# Finds a window of the program by its short name (see E2E_TITLE).
find_window() {
    window "${E2E_TITLE[$1]}"
}

# Double-clicks the start-up box and leaves the floating toolbar's id in
# $toolbar.
open_toolbar() {
    local intro
    intro="$(find_window intro)"
    [ -n "$intro" ] || fail "no start-up box"
    xdotool mousemove --sync --window "$intro" 200 120 click --repeat 2 --delay 80 1
    toolbar="$(find_window toolbar)"
    [ -n "$toolbar" ] || fail "no floating toolbar"
}

# Clicks a button of the floating toolbar by its name (see E2E_TOOLBAR_X).
toolbar_button() {
    click_at "$toolbar" "${E2E_TOOLBAR_X[$1]}" "$E2E_TOOLBAR_Y"
}

# Pops up a converter window's menu with the right button and types keys into
# it: converter_menu WINDOW u a s Down Return. The two spots take turns: two
# presses at one spot in quick succession make a double-click, which pops
# nothing up.
converter_menu() {
    local win="$1"
    shift
    click_at "$win" "$E2E_PANEL_X" "${E2E_PANEL_Y[e2e_menus++ % 2]}" 3
    xdotool key --delay 60 "$@"
}

# The message box the program shows for a failure in a window without a
# procedure trace.
E2E_FAILURE_BOX="^Velmar's Conversions$"

# A failure box has come up drawn, and closes on Return: failure_box_drawn
# WHAT SHOT_NAME
failure_box_drawn() {
    local box
    box="$(window "$E2E_FAILURE_BOX")"
    [ -n "$box" ] || fail "no message box saying $1"
    box_drawn "$box" "$1"
    shot "$2"
    xdotool key Return
    wait_until window_gone "$E2E_FAILURE_BOX" || fail "the box saying $1 stays open"
}

# The failure boxes of a window without a trace, each as the first thing
# done in a window just opened from the toolbar: the WordPad button with no
# word processor ("File not found"), and Edit > Paste from a clipboard owner
# that has stopped answering ("Can't open Clipboard"). Each must be drawn and
# close on Return. check_failure_boxes WORDPAD_WINDOW PASTE_WINDOW
check_failure_boxes() {
    local wordpad paste
    toolbar_button "$1"
    wordpad="$(find_window "$1")"
    [ -n "$wordpad" ] || fail "no $1 window from the toolbar"
    click_at "$wordpad" "$E2E_WORDPAD_X" "$E2E_WORDPAD_Y"
    failure_box_drawn "File not found in the $1 window" file-not-found
    # The button took the keyboard; the value box takes it back.
    click_text1 "$wordpad"

    toolbar_button "$2"
    paste="$(find_window "$2")"
    [ -n "$paste" ] || fail "no $2 window from the toolbar"
    own_clipboard "999"
    kill -STOP "$clipboard_owner"
    converter_menu "$paste" e Down Down Return
    failure_box_drawn "Can't open Clipboard in the $2 window" cannot-open-clipboard
    end_owner "$clipboard_owner"
}

click_text1() {
    click_at "$1" "$E2E_TEXT1_X" "$E2E_TEXT1_Y"
}

click_text2() {
    click_at "$1" "$E2E_TEXT2_X" "$E2E_TEXT2_Y"
}

# Selects all of the box that has the focus in a converter window and copies
# it with Edit > Copy; leaves the clipboard in $clipboard_text once it holds
# the expected text (or whatever it holds after the wait).
copy_focused_box() {
    xdotool key ctrl+a
    converter_menu "$1" e Down Return
    wait_clipboard "$2"
}

# Types digits at once into whatever has the keyboard and checks, through
# Edit > Copy, that a box of the window (text1 or text2) holds what it should
# then; leaves the box holding RESTORE (or empty), with the keyboard in it.
# keys_reach WINDOW BOX DIGITS EXPECTED WHAT [RESTORE]
keys_reach() {
    local win="$1" box="$2" digits="$3" expected="$4" what="$5" restore="${6:-}"
    xdotool type --delay 40 -- "$digits"
    "click_$box" "$win"
    copy_focused_box "$win" "$expected"
    [ "$clipboard_text" = "$expected" ] || fail "$what: typed '$digits', $box holds '$clipboard_text', not '$expected'"
    xdotool key ctrl+a BackSpace
    [ -z "$restore" ] || xdotool type --delay 40 -- "$restore"
}
