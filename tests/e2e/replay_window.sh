#!/usr/bin/env bash
# A recording replayed in a window under Xvfb with openbox, with the player's controls: the line at
# the top (the title, and a band over the picture's menu bar) names the quarter and the pace; Space pauses, Right runs to the next quarter's end and
# pauses there, Plus doubles the pace; at the end a message box sums the replay up.
# Usage: replay_window.sh QUBERON_BINARY SOURCE_DIR
set -euo pipefail

# shellcheck source=lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
take_arguments replay-window- "$@"

require_tools Xvfb xdotool openbox xprop import convert
start_xvfb
start_window_manager

cd "$work"
mkdir -p "$work/config" "$work/data"
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QUBERON_TRACE=windows SDL_AUDIODRIVER=dummy \
    "$binary" --replay "$source_dir/tests/replays/several_years.qrec" --replay-speed 4 >"$work/game.log" 2>&1 &
game_pid=$!
game_window=$(wait_game_window 20) || fail "the replay's window did not appear"
title() { xdotool getwindowname "$game_window"; }
# Waits up to $2 seconds for the window's title to match the pattern $1.
wait_title_is() {
    for _ in $(seq 1 $(($(generous "$2") * 10))); do
        title | grep -Eq "$1" && return 0
        game_running || fail "the replay ended early (title \"$(title)\")"
        sleep 0.1
    done
    fail "the title is \"$(title)\", not /$1/"
}

wait_title_is '^Replay 1927 [1-4](st|nd|rd|th) Quarter, ×4$' 60
shot running
xdotool key space
wait_title_is ', paused$' 5
paused_at=$(title)
sleep 2
[ "$(title)" = "$paused_at" ] || fail "the paused replay went on: \"$(title)\""
shot paused
# The line is drawn over the top of the picture too, where a title bar may be hidden.
top_left=$(import -window "$game_window" png:- | convert png:- -format '%[pixel:p{4,4}]' info:)
case "$top_left" in *"(0,0,128)"* | navy) ;; *) fail "the picture's top is $top_left, not the line's navy" ;; esac
# Right: on to the next quarter's end, paused there with the next quarter named.
xdotool key Right
for _ in $(seq 1 $(($(generous 60) * 10))); do
    [ "$(title)" != "$paused_at" ] && title | grep -q ', paused$' && break
    sleep 0.1
done
[ "$(title)" != "$paused_at" ] && title | grep -q ', paused$' || fail "Right did not pause at the next quarter: \"$(title)\""
echo "paused at \"$paused_at\", then \"$(title)\""
xdotool key plus
xdotool key space
wait_title_is ', ×8$' 5
xdotool key plus plus plus
wait_title_is ', ×64$' 5
# The end: a message box sums it up.
wait_layer "Quberon Replay" 300 || fail "no message box at the end of the replay"
sleep 0.5
shot summary
xdotool key Return
wait_ended 10 "the replay did not end after its message box"
[ "$status" = 0 ] || fail "the replay ended with status $status"
echo "PASS: a replay in a window with its controls"
