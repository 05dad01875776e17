#!/bin/bash
# Runs a test binary on a virtual X server of its own with openbox managing
# it, on Qt's X11 platform. Usage: run_x11.sh [--other-display] TEST_BINARY
# [GTEST ARGUMENTS]. With --other-display it runs the tests of the display the
# program is shown on: the binary is shown on that server, named by -display,
# while DISPLAY names a second one. Skips (77) when Xvfb or openbox is missing.
set -u

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

other_display=false
if [ "${1:-}" = --other-display ]; then
    other_display=true
    shift
fi
binary="$1"
shift
if $other_display; then shots=x11-display-shots; else shots=x11-shots; fi
e2e_init "$binary" true "$(dirname "$binary")/$shots"
e2e_start_display
export QT_QPA_PLATFORM=xcb
if ! $other_display; then
    "$binary" "$@"
    exit
fi

# The second server: nothing is shown on it, it only has a clipboard.
shown="$DISPLAY"
e2e_start_xvfb other
export VELMAR_SHOWN_DISPLAY="$shown" VELMAR_OTHER_DISPLAY="$e2e_display"
DISPLAY="$e2e_display" "$binary" -display "$shown" --gtest_filter='ClipboardTest.*Display*' "$@"
