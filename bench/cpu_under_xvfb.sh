#!/usr/bin/env bash
# The real program's CPU and memory under Xvfb with openbox: a public company with offices on six
# floors (bench/fixtures/tower.QUB, loaded through File > Open) played for SECONDS (20) at each
# speed (Pause, Slow, Medium, Fast), with Tab held (the quarter clock fast-forwarded, at Fast) and
# with the business plan open, at scale 2 and 4; prints a table of the share of one core each
# took, and the resident memory (RSS) at the end of each scale.
# Usage: bench/cpu_under_xvfb.sh [BUILD_DIR] [SECONDS]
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
answerer=""
trap '[ -n "$answerer" ] && kill "$answerer" 2>/dev/null; cleanup' EXIT


# Percent of one core the game used over the next $1 seconds, to two decimals: the run time of
# each of its threads in nanoseconds (schedstat), summed; a thread that started in the span counts
# whole, one that ended in it is missed (the clock-tick counters of /proc/PID/stat are too coarse
# for shares of a tenth of a per cent: one tick in a minute is 0.017 %).
runtimes() {
    local t
    for t in /proc/"$game_pid"/task/*; do
        [ -r "$t/schedstat" ] && echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat")"
    done
}
cpu_over() {
    local before after
    before=$(runtimes)
    sleep "$1"
    after=$(runtimes)
    awk -v s="$1" 'NR == FNR { start[$1] = $2; next } { used += $2 - ($1 in start ? start[$1] : 0) }
        END { printf "%.3f", 100 * used / (s * 1e9) }' <(echo "$before") <(echo "$after")
}

# Chooses item $1 (0 Pause .. 3 Fast) of the Speed menu.
speed() {
    xdotool key alt+s
    sleep 0.4
    for _ in $(seq 1 "$1"); do xdotool key Down; sleep 0.1; done
    xdotool key Return
    sleep 0.5
}

# Opens the File menu with Alt+F and chooses an item by the key given.
# Answers each notice a closing quarter raises, as a player would, so that the company keeps
# running through a long span (run in the background while measuring).
answer_notices() {
    while :; do
        for notice in DLG_HEADLINES DIALOG_FINANCE DIALOG_AUDIT DIALOG_STRIKE; do
            if [ "$(layer_open_count "$notice")" -gt 0 ]; then
                xdotool key Return
                sleep 0.3
            fi
        done
        sleep 0.5
    done
}

file_menu() {
    sleep 0.3
    xdotool key alt+f
    sleep 0.4
    xdotool key "$@"
}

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
    speed 0
    cp "$source_dir/bench/fixtures/tower.QUB" "$work/tower.QUB"
    file_menu o
    answer_no
    wait_layer FILEOPEN 10 || fail "File > Open did not open the open dialog"
    sleep 0.3
    xdotool key End
    for _ in $(seq 1 12); do xdotool key BackSpace; done
    xdotool type --delay 20 tower
    xdotool key Return
    wait_layer_gone FILEOPEN 5 || fail "the open dialog did not close"
    # Events > No Events (its last item): no fire or terrorist in the middle of a span.
    sleep 0.5
    xdotool key alt+e
    sleep 0.4
    xdotool key Up Return
    answer_notices &
    answerer=$!
    wait_title 'Quberon - tower\.QUB' 10 >/dev/null || fail "the company of the fixture did not load"
    sleep 2
    [ -n "${QUBERON_SHOTS:-}" ] && mkdir -p "$QUBERON_SHOTS" && import -window root "$QUBERON_SHOTS/cpu-scale$scale.png"
    row=()
    for level in 0 1 2 3; do
        speed "$level"
        row+=("$(cpu_over "$seconds")")
    done
    # Tab held: the main window fast-forwards the quarter clock while its key is down.
    xdotool keydown Tab
    row+=("$(cpu_over "$seconds")")
    xdotool keyup Tab
    kill "$answerer"
    wait "$answerer" 2>/dev/null || true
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
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    wm_pid="" xvfb_pid=""
done
