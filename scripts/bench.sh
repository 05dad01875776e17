#!/bin/sh
# Measures the program against a bare Qt Widgets program, interleaved, and
# prints a table of medians and ratios. Runs on a virtual X server of its own
# (Xvfb, no window manager); "scripts/bench.sh offscreen" uses Qt's offscreen
# platform instead. BENCH_RUNS sets the number of runs of each (15).
set -eu
cd "$(dirname "$0")/.."
runs="${BENCH_RUNS:-15}"
platform="${1:-xcb}"

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELMAR_BENCH=ON >/dev/null
if ! cmake --build build-bench -j"$(nproc)" --target velmar_bench velmar_bench_bare velmar_bench_run >build-bench/build.log 2>&1; then
    cat build-bench/build.log
    exit 1
fi

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work"
unset WAYLAND_DISPLAY

if [ "$platform" = offscreen ]; then
    export QT_QPA_PLATFORM=offscreen
else
    displayfile="$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$displayfile" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log"; exit 1; }
        sleep 0.1
    done
    number="$(tr -dc '0-9' < "$displayfile")"
    [ -n "$number" ] || { echo "Xvfb gave no display number"; exit 1; }
    export DISPLAY=":$number"
    export QT_QPA_PLATFORM=xcb
fi

cpu="$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
os="$(sed -n 's/^PRETTY_NAME="\(.*\)"/\1/p' /etc/os-release)"
if [ "$platform" = offscreen ]; then where="Qt's offscreen platform"; else where="Xvfb without a window manager"; fi
echo "Machine: ${cpu:-unknown processor}, $(nproc) cores, ${os:-unknown system}; $where"
build-bench/bench/velmar_bench_run -n "$runs" build-bench/bench/velmar_bench build-bench/bench/velmar_bench_bare
