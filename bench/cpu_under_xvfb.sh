#!/usr/bin/env bash
# The real program's CPU and memory under Xvfb with openbox: a public company with offices on six
# floors (bench/fixtures/tower.QUB, loaded through File > Open) played for SECONDS (20) at each
# speed (Pause, Slow, Medium, Fast), with Tab held (the quarter clock fast-forwarded, at Fast) and
# with the business plan open, at scale 2 and 4; prints a table of the share of one core each
# took, and the resident memory (RSS) at the end of each scale.
# Usage: bench/cpu_under_xvfb.sh [BUILD_DIR] [SECONDS]
set -euo pipefail

# shellcheck source=lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
bench_arguments 20 "$@"
require_tools Xvfb xdotool xprop openbox
trap 'stop_answering; cleanup' EXIT

printf '%-6s %8s %8s %8s %8s %8s %8s %10s\n' scale pause slow medium fast "fast+tab" dialog "rss (MB)"
for scale in 2 4; do
    start_xvfb 131 139 2400x1600
    start_window_manager
    export QUBERON_SCALE=$scale
    start_game
    close_startup_picture
    focus_setup_dialog
    xdotool type --delay 20 "Bench Works"
    xdotool key Return
    wait_layer_gone DIALOG_SETUP 5 || fail "the setup dialog did not close"
    sleep 2
    open_tower
    wait_title 'Quberon - tower\.QUB' 10 >/dev/null || fail "the company of the fixture did not load"
    sleep 2
    [ -n "${QUBERON_SHOTS:-}" ] && mkdir -p "$QUBERON_SHOTS" && import -window root "$QUBERON_SHOTS/cpu-scale$scale.png"
    row=()
    measure_speeds "$seconds" 0 1 2 3
    sleep 1
    speed 0
    xdotool key alt+p
    sleep 0.4
    xdotool key b
    wait_layer BUSINESS_PLAN 5 || fail "the business plan did not open"
    sleep 1
    row+=("$(cpu_over "$seconds")")
    rss=$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status")
    printf '%-6s %8s %8s %8s %8s %8s %8s %10s\n' "$scale" "${row[@]}" "$rss"
    end_game
    kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    wm_pid="" xvfb_pid=""
done
