#!/usr/bin/env bash
# The real program's CPU and memory under Xvfb with openbox: a company played for SECONDS (20)
# at each speed (Pause, Slow, Medium, Fast) and with the business plan open, at scale 2 and 4;
# prints a table of the share of one core each took, and the resident memory (RSS) at the end
# of each scale. Usage: bench/cpu_under_xvfb.sh [BUILD_DIR] [SECONDS]
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(realpath "${1:-$source_dir/build}")
seconds=${2:-20}
binary="$build_dir/bin/quberon"
shots=""
work=$(mktemp -d)
# shellcheck source=../tests/e2e/lib.bash
source "$source_dir/tests/e2e/lib.bash"
require_tools Xvfb xdotool xprop openbox

ticks_per_second=$(getconf CLK_TCK)

# Percent of one core the game used over the next $1 seconds, to two decimals.
cpu_over() {
    local before after
    before=$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")
    sleep "$1"
    after=$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")
    awk -v t=$((after - before)) -v s="$1" -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", 100 * t / (s * hz) }'
}

# Chooses item $1 (0 Pause .. 3 Fast) of the Speed menu.
speed() {
    xdotool key alt+s
    sleep 0.4
    for _ in $(seq 1 "$1"); do xdotool key Down; sleep 0.1; done
    xdotool key Return
    sleep 0.5
}

printf '%-6s %8s %8s %8s %8s %8s %10s\n' scale pause slow medium fast dialog "rss (MB)"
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
    row=()
    for level in 0 1 2 3; do
        speed "$level"
        row+=("$(cpu_over "$seconds")")
    done
    xdotool key alt+p
    sleep 0.4
    xdotool key b
    wait_layer BUSINESS_PLAN 5 || fail "the business plan did not open"
    sleep 1
    row+=("$(cpu_over "$seconds")")
    rss=$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status")
    printf '%-6s %8s %8s %8s %8s %8s %10s\n' "$scale" "${row[@]}" "$rss"
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    wm_pid="" xvfb_pid=""
done
