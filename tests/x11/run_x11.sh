#!/bin/bash
# Runs a test binary on a virtual X server of its own, on Qt's X11 platform.
# Usage: run_x11.sh [--other-display | --bare | --metacity] TEST_BINARY
# [GTEST ARGUMENTS]. openbox manages the server; with --bare nothing does, and
# with --metacity metacity does (skipped, 77, when it is not installed). With
# --other-display it runs the tests of the display the program is shown on:
# the binary is shown on that server, named by -display, while DISPLAY names a
# second one. Skips (77) when Xvfb or openbox is missing.
set -u

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

mode=openbox
case "${1:-}" in
--other-display | --bare | --metacity)
    mode="${1#--}"
    shift
    ;;
esac
binary="$1"
shift
if [ "$mode" = metacity ] && ! command -v metacity >/dev/null 2>&1; then
    echo "SKIP: metacity is not installed"
    exit 77
fi
e2e_init "$binary" true "$(dirname "$binary")/x11-$mode-shots"
if [ "$mode" = other-display ]; then e2e_start_display; else e2e_start_display "$mode"; fi
export QT_QPA_PLATFORM=xcb
if [ "$mode" != other-display ]; then
    "$binary" "$@"
    exit
fi

# The second server: nothing is shown on it, it only has a clipboard.
shown="$DISPLAY"
e2e_start_xvfb other
export VELMAR_SHOWN_DISPLAY="$shown" VELMAR_OTHER_DISPLAY="$e2e_display"
DISPLAY="$e2e_display" "$binary" -display "$shown" --gtest_filter='ClipboardTest.*Display*' "$@"
