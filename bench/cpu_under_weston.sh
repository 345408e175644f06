#!/usr/bin/env bash
# The real program's CPU on native Wayland: weston nested in Xvfb (X11 backend, pixman, no
# Xwayland), the game on the compositor alone. For SECONDS (60) each: at rest with the setup dialog
# open, then the public company of bench/fixtures/tower.QUB playing at each speed (Slow, Medium,
# Fast) and with Tab held, at scale 2 and 4; prints the share of one core the game took and how its
# picture went to the compositor. Usage: bench/cpu_under_weston.sh [BUILD_DIR] [SECONDS]
set -euo pipefail

# shellcheck source=lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
bench_arguments 60 "$@"
require_tools Xvfb xdotool weston

weston_pid=""
stop_all() {
    stop_answering
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    cleanup
}
trap stop_all EXIT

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
    open_tower
    sleep 2
    measure_speeds "$seconds" 1 2 3
    way=$(sed -n 's/^video: the picture goes through the //p' "$work/game.log" | head -1)
    printf '%-6s %8s %8s %8s %8s %8s  %s\n' "$scale" "${row[@]}" "${way:-?}"
    end_game
done
