#!/usr/bin/env bash
# The real program's CPU on native Wayland: weston nested in Xvfb (X11 backend, pixman, no
# Xwayland), the game on the compositor alone. For SECONDS (60) each: at rest with the setup dialog
# open, then the public company of bench/fixtures/tower.QUB playing at each speed (Slow, Medium,
# Fast) and with Tab held, at scale 2 and 4; prints the share of one core the game took and how its
# picture went to the compositor. Usage: bench/cpu_under_weston.sh [BUILD_DIR] [SECONDS]
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(realpath "${1:-$source_dir/build}")
seconds=${2:-60}
binary="$build_dir/bin/quberon"
shots=""
work=$(mktemp -d)
# shellcheck source=../tests/e2e/lib.bash
source "$source_dir/tests/e2e/lib.bash"
require_tools Xvfb xdotool weston

weston_pid=""
answerer=""
trap '[ -n "$answerer" ] && kill "$answerer" 2>/dev/null; [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; cleanup' EXIT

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

speed() {
    xdotool key alt+s
    sleep 0.4
    for _ in $(seq 1 "$1"); do xdotool key Down; sleep 0.1; done
    xdotool key Return
    sleep 0.5
}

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

start_xvfb 131 139 2000x1200
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n' >"$work/weston.ini"
weston --backend=x11-backend.so --use-pixman --socket=quberon-bench --width=1920 --height=1080 \
    --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do [ -S "$XDG_RUNTIME_DIR/quberon-bench" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/quberon-bench" ] || fail "weston did not open its socket"
sleep 1

printf '%-6s %8s %8s %8s %8s %8s  %s\n' scale rest slow medium fast "fast+tab" "picture through"
for scale in 2 4; do
    cd "$work"
    rm -rf "$work/data"
    mkdir -p "$work/config" "$work/data"
    cp "$source_dir/bench/fixtures/tower.QUB" "$work/tower.QUB"
    env -u DISPLAY WAYLAND_DISPLAY=quberon-bench SDL_VIDEODRIVER=wayland XDG_CONFIG_HOME="$work/config" \
        XDG_DATA_HOME="$work/data" QUBERON_TRACE=windows QUBERON_SCALE=$scale SDL_AUDIODRIVER=dummy \
        "$binary" >"$work/game.log" 2>&1 &
    game_pid=$!
    wait_layer DIALOG_STARTUP 20 || fail "the start-up picture did not appear"
    wait_layer_gone DIALOG_STARTUP 30 || fail "the start-up picture did not close by itself"
    focus_setup_dialog
    sleep 2
    row=("$(cpu_over "$seconds")")
    xdotool type --delay 20 "Bench Works"
    xdotool key Return
    wait_layer_gone DIALOG_SETUP 5 || fail "the setup dialog did not close"
    sleep 1
    speed 0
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
    sleep 2
    for level in 1 2 3; do
        speed "$level"
        row+=("$(cpu_over "$seconds")")
    done
    xdotool keydown Tab
    row+=("$(cpu_over "$seconds")")
    xdotool keyup Tab
    kill "$answerer"
    wait "$answerer" 2>/dev/null || true
    way=$(sed -n 's/^video: the picture goes through the //p' "$work/game.log" | head -1)
    printf '%-6s %8s %8s %8s %8s %8s  %s\n' "$scale" "${row[@]}" "${way:-?}"
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
done
