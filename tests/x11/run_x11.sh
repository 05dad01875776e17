#!/bin/bash
# Runs a test binary on a virtual X server of its own with openbox managing
# it, on Qt's X11 platform. Usage: run_x11.sh TEST_BINARY [GTEST ARGUMENTS]
# Skips (77) when Xvfb or openbox is missing.
set -u

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

binary="$1"
shift
e2e_init "$binary" true "$(dirname "$binary")/x11-shots"
e2e_start_display
export QT_QPA_PLATFORM=xcb
"$binary" "$@"
