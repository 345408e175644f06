#!/usr/bin/env bash
# How fast a recording grows in the real program under Xvfb with openbox, in KB an hour: a company
# left alone (idle), played with clicks on offices and menus opened and closed (busy), and with the
# mouse moving over the window all the time (motion). Each plays for SECONDS (default 120), is
# ended from outside, and its recording is replayed headless (status 3: it ends early, every
# quarter it holds matched).
# Usage: bench/recording_size.sh QUBERON_BINARY [SECONDS]
# KINDS chooses among idle, busy and motion; KEEP_RECORDINGS names a folder to keep each recording in.
set -euo pipefail

binary=$(realpath "$1")
seconds=${2:-120}
shots=""
work=$(mktemp -d)
# shellcheck source=../tests/e2e/lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/lib.bash"

require_tools Xvfb xdotool openbox xprop
start_xvfb
start_window_manager

measure() {
    local kind=$1 end
    start_game
    close_startup_picture
    focus_setup_dialog
    xdotool type --delay 30 "Measured Co"
    xdotool key Return
    wait_layer_gone DIALOG_SETUP 10 || fail "Enter did not close the setup dialog"
    local recording
    recording=$(find "$work/data/quberon/recordings" -name 'run-*.qrec' | head -1)
    local before
    before=$(stat -c %s "$recording")
    end=$((SECONDS + seconds))
    case "$kind" in
    idle) sleep "$seconds" ;;
    busy)
        while [ $SECONDS -lt $end ]; do
            for room in 70,90 150,90 205,90 290,90 70,170; do
                click_screen "$game_window" 20 100
                sleep 0.5
                click_screen "$game_window" "${room%,*}" "${room#*,}"
                sleep 1
            done
            xdotool key alt+p
            sleep 0.5
            xdotool key Escape Escape
            sleep 2
        done
        ;;
    motion)
        local x=0
        while [ $SECONDS -lt $end ]; do
            x=$(((x + 7) % 500))
            xdotool mousemove --window "$game_window" $((40 + x)) $((120 + x / 3))
            sleep 0.01
        done
        ;;
    esac
    local after
    after=$(stat -c %s "$recording")
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    if [ -n "${KEEP_RECORDINGS:-}" ]; then cp "$recording" "$KEEP_RECORDINGS/$kind.qrec"; fi
    set +e
    local replayed
    replayed=$("$binary" --replay "$recording" --headless 2>&1)
    local status=$?
    set -e
    echo "$kind: $(((after - before) * 3600 / seconds / 1024)) KB an hour ($((after - before)) bytes in $seconds s);" \
        "replayed with status $status: $replayed"
}

for kind in ${KINDS:-idle busy motion}; do measure "$kind"; done
