#!/bin/bash
# Drives the real program on a virtual X server as a user would, and checks
# what it shows. Usage: run_e2e.sh PROGRAM SCREENSHOT_TOOL OUTPUT_DIR [EXPECTED]
set -u

program="$1"
shooter="$2"
outdir="$3"
expected="${4:- 1.570796}"   # 90 degrees in radians, as the result box shows it

for tool in Xvfb xdotool xclip; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

mkdir -p "$outdir"
rm -f "$outdir"/*.png
work="$(mktemp -d)"
xvfb_pid=""
app_pid=""

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    shot "failure"
    exit 1
}

step=0
shot() {
    step=$((step + 1))
    "$shooter" "$(printf '%s/%02d-%s.png' "$outdir" "$step" "$1")" 2>/dev/null || true
}

# Waits for a visible window whose title matches, and prints its id.
window() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# --- a virtual X server of our own ---------------------------------------
displayfile="$work/display"
: > "$displayfile"
rm -f "$displayfile"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [ -s "$displayfile" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
number="$(tr -dc '0-9' < "$displayfile")"
[ -n "$number" ] || fail "Xvfb gave no display number"
export DISPLAY=":$number"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work"

# --- the program -----------------------------------------------------------
"$program" >"$work/program.log" 2>&1 &
app_pid=$!

intro="$(window "Velmar's IntroBox")"
[ -n "$intro" ] || fail "no start-up box"
shot "startup-box"
xdotool mousemove --sync --window "$intro" 200 120 click --repeat 2 --delay 80 1

toolbar="$(window "Floating ToolBar")"
[ -n "$toolbar" ] || fail "no floating toolbar"
shot "toolbar"
# The "Angle, Energy, Length" button: left 1524, width 468, top 84, height 480 twips.
xdotool mousemove --sync --window "$toolbar" 117 21 click 1

length="$(window "Conversions  Angle, Energy, Length")"
[ -n "$length" ] || fail "no Angle, Energy, Length window"
shot "length-window"

# Source unit by the keyboard: Units > Angle Measure > Source > From Degree.
xdotool mousemove --sync --window "$length" 12 43 click 3
xdotool key --delay 60 u a s Down Return
shot "source-chosen"

# The value: click into the value box and type.
xdotool mousemove --sync --window "$length" 258 53 click 1
xdotool type --delay 40 -- "90"
shot "value-typed"

# Target unit: Units > Angle Measure > Target > To Radian.
xdotool mousemove --sync --window "$length" 12 43 click 3
xdotool key --delay 60 u a t Return
shot "target-chosen"

# Copy the result: focus the result box, select it, Edit > Copy.
xdotool mousemove --sync --window "$length" 258 91 click 1
xdotool key ctrl+a
xdotool mousemove --sync --window "$length" 12 43 click 3
xdotool key --delay 60 e Down Return
got=""
for _ in $(seq 1 50); do
    got="$(timeout 2 xclip -o -selection clipboard 2>/dev/null)" && [ -n "$got" ] && break
    sleep 0.1
done
shot "result-copied"
[ "$got" = "$expected" ] || fail "result box shows '$got', expected '$expected'"
echo "result: '$got'"

# The help message from the floating toolbar, closed with Return.
xdotool mousemove --sync --window "$toolbar" 273 21 click 1
help="$(window "^Help File$")"
[ -n "$help" ] || fail "no help message"
shot "help-message"
xdotool windowfocus --sync "$help" 2>/dev/null
xdotool key Return
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "^Help File$" >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name "^Help File$" >/dev/null 2>&1 && fail "help message still open"
shot "help-closed"

# Exit Program from the popup menu: Options > Exit Program.
xdotool mousemove --sync --window "$length" 12 43 click 3
xdotool key --delay 60 o x
for _ in $(seq 1 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
    fail "the program did not end"
fi
wait "$app_pid"
app_pid=""
shot "ended"
echo "all steps passed"
