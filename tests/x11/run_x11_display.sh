#!/bin/bash
# Runs the tests of the display the program is shown on: the test binary on
# one virtual X server with openbox managing it, named by -display, while
# DISPLAY names a second one. Usage: run_x11_display.sh TEST_BINARY [GTEST
# ARGUMENTS]. Skips (77) when Xvfb or openbox is missing.
set -u

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

binary="$1"
shift
e2e_init "$binary" true "$(dirname "$binary")/x11-display-shots"
e2e_start_display
shown="$DISPLAY"

# The second server: nothing is shown on it, it only has a clipboard.
e2e_start_xvfb other
other="$e2e_display"

export QT_QPA_PLATFORM=xcb VELMAR_SHOWN_DISPLAY="$shown" VELMAR_OTHER_DISPLAY="$other"
DISPLAY="$other" "$binary" -display "$shown" --gtest_filter='ClipboardTest.*Display*' "$@"
