#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one of the replay tests' games in the real program under Xvfb and openbox, as a player
# would with the mouse and keys, and keeps the program's own recording of it as
# tests/replays/<game>.qrec. CTest replays every recording there headless and fails when a quarter
# comes out differently. Run it again only when a change of the rules is meant to change games.
# Usage: tests/replays/record.sh QUBERON_BINARY GAME
#   several_years       a company from 1927 through the crash: offices of every kind, a second
#                       storey built, the marketing plan looked at, twelve quarters (with the
#                       events they bring), then Quit without saving
#   setup_keeps_typing  the setup dialog's text kept across a plan dialog, then one quarter
#   challenge           a challenge chosen from Extras over a company just started, and its first
#                       year with offices of each kind
set -euo pipefail

binary=$(realpath "$1")
game=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
shots=${QUBERON_SHOTS:-}
work=$(mktemp -d)
shot_prefix=record-$game-
list_work_on_fail=1
# shellcheck source=../e2e/lib.bash
source "$here/../e2e/lib.bash"

require_tools Xvfb xdotool openbox xprop
start_xvfb
start_window_manager
start_game
autosaves="$work/data/quberon/autosave"

# Waits up to $2 seconds (beyond the notices that come and go meanwhile) for $1 autosaves.
wait_quarters() {
    for _ in $(seq 1 $(($2 * 10))); do
        [ "$(find "$autosaves" -name 'autosave-*.QUB' -size 3640c 2>/dev/null | wc -l)" -ge "$1" ] && return 0
        game_running || fail "the game ended early"
        sleep 0.1
    done
    return 1
}

# Types the setup dialog's fields: company, symbol, product and year. Tab selects the next
# field's text, so the year typed replaces 1901.
type_setup() {
    local field
    for field in "$@"; do
        xdotool type --delay 40 "$field"
        sleep 0.3
        xdotool key Tab
        sleep 0.3
    done
}

# Picks tool $1 (0 manager, 1 seller, 2 assembler, 3 shipper) and puts an office in the rooms
# given as "x,y" game screen points.
place_offices() {
    local tool=$1 room
    shift
    click_screen "$game_window" 20 $((100 + 40 * tool))
    sleep 0.3
    for room in "$@"; do
        click_screen "$game_window" "${room%,*}" "${room#*,}"
        sleep 0.4
    done
}

quit_without_saving() {
    sleep 0.5
    xdotool key alt+f
    sleep 0.4
    xdotool key q
    answer_no
    wait_ended 10 "No did not end the program"
}

close_startup_picture
focus_setup_dialog
case "$game" in
several_years)
    type_setup "Replay Works" RPLY Gadgets 1927
    xdotool key Return
    wait_layer_gone DIALOG_SETUP 10 || fail "Enter did not start the company"
    wait_title 'Quberon - \(Untitled\)' 10 >/dev/null || fail "the main window did not appear"
    sleep 1
    place_offices 0 70,90 150,90
    place_offices 1 205,90 290,90 70,170
    place_offices 2 150,170 205,170 290,170
    place_offices 3 70,225 150,225
    # A second floor (the first item of the Events menu), and offices on it.
    xdotool key alt+e
    sleep 0.4
    xdotool key Return
    sleep 2
    place_offices 2 70,90 150,90 205,90
    place_offices 3 290,90 70,170
    wait_quarters 4 240 || fail "the first year did not close"
    # The marketing plan opened and closed, as a player looks at it.
    xdotool key alt+p
    sleep 0.4
    xdotool key m
    sleep 1.5
    xdotool key Return
    sleep 1
    wait_quarters 12 600 || fail "the third year did not close"
    ;;
setup_keeps_typing)
    type_setup "Kept Words" KEPT Phrases 1950
    # The business plan's button, then its Done: the setup dialog comes back with the text.
    click_screen "$game_window" 339 200
    wait_layer BUSINESS_PLAN 10 || fail "the business plan did not open"
    sleep 1
    xdotool key Return
    wait_layer_gone BUSINESS_PLAN 10 || fail "the business plan did not close"
    sleep 1
    xdotool key Return
    wait_layer_gone DIALOG_SETUP 10 || fail "Enter did not start the company"
    wait_title 'Quberon - \(Untitled\)' 10 >/dev/null || fail "the main window did not appear"
    wait_quarters 1 60 || fail "the first quarter did not close"
    ;;
challenge)
    # A company started, then a challenge chosen from Extras: the company is left unsaved and the
    # challenge's own company is set up, in its fixed year; a year of it with offices of each kind.
    xdotool key Return
    wait_layer_gone DIALOG_SETUP 10 || fail "Enter did not start the company"
    wait_title 'Quberon - \(Untitled\)' 10 >/dev/null || fail "the main window did not appear"
    sleep 1
    xdotool key alt+x
    sleep 0.4
    xdotool key c
    wait_layer DIALOG_CHALLENGES 10 || fail "Extras, Challenges did not open the list"
    sleep 1
    xdotool key Return
    answer_no
    wait_layer DIALOG_SETUP 10 || fail "the challenge's setup did not open"
    sleep 0.5
    type_setup "Challenge Taken" CHAL Widgets
    xdotool key Return
    wait_layer_gone DIALOG_SETUP 10 || fail "Enter did not start the challenge"
    sleep 1
    place_offices 0 70,90
    place_offices 1 150,90 205,90
    place_offices 2 290,90 70,170
    place_offices 3 150,170
    wait_quarters 4 240 || fail "the challenge's first year did not close"
    ;;
*)
    fail "no game called $game"
    ;;
esac
shot end
quit_without_saving
recording=$(find "$work/data/quberon/recordings" -name 'run-*.qrec' | head -1)
[ -n "$recording" ] || fail "the program kept no recording"
"$binary" --replay "$recording" --headless || fail "the new recording does not replay"
cp "$recording" "$here/$game.qrec"
echo "record: $here/$game.qrec, $(stat -c %s "$recording") bytes"
