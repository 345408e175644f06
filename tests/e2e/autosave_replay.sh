#!/usr/bin/env bash
# Autosave, resume and replay in the real program under Xvfb with openbox: a company plays until a
# quarter has closed and is killed (kill -9) in the middle of the next one; its recording replays
# headless with every quarter matching; the next start asks to resume, and Yes brings the company
# back as it was at its last quarter end. A run whose writes all fail (a file-size limit) tells
# the failed autosave once and goes on.
# Usage: autosave_replay.sh QUBERON_BINARY SOURCE_DIR
set -euo pipefail

binary=$(realpath "$1")
shots=${QUBERON_SHOTS:-}
work=$(mktemp -d)
company="Crash Test Co"
shot_prefix=autosave-
list_work_on_fail=1
# shellcheck source=lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

require_tools Xvfb xdotool openbox xprop od
start_xvfb 501 599
start_window_manager

# The data directory stays from one start to the next here: that is what the resume reads.
keep="$work/keep"
autosaves="$keep/quberon/autosave"
start_kept_game() {
    cd "$work"
    mkdir -p "$work/config" "$keep"
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$keep" QUBERON_TRACE=windows SDL_AUDIODRIVER=dummy \
        "$binary" "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
}

# A field of a saved record: $1 the file, $2 the offset, $3 the size in bytes (little-endian).
field() { od -An -t "d$3" -j "$2" -N "$3" "$1" | tr -d ' '; }
company_of() { head -c 255 "$1" | tr -d '\0'; }

# The path of autosave slot $1 ("01".."12") of the one run folder there is, or "".
slot_file() { find "$autosaves" -name "autosave-$1.QUB" 2>/dev/null | head -1; }

# Waits up to $2 seconds for a whole save in file $1. The save dialog makes a new name as an
# empty file first, as the old system did, so the file's being there is not enough.
wait_file() {
    for _ in $(seq 1 $(($2 * 10))); do
        [ "$(stat -c %s "$1" 2>/dev/null)" = 3640 ] && return 0
        game_running || fail "the game ended early"
        sleep 0.1
    done
    return 1
}

# ---- A company plays into its second quarter and is killed.
start_kept_game
close_startup_picture
focus_setup_dialog
xdotool type --delay 30 "$company"
xdotool key Return
wait_layer_gone DIALOG_SETUP 10 || fail "Enter did not close the setup dialog"
wait_title 'Quberon - \(Untitled\)' 10 >/dev/null || fail "the untitled main window did not appear"
# A slow quarter is fifteen seconds; the year-end statements do not come before the fourth.
for _ in $(seq 1 600); do [ -n "$(slot_file 01)" ] && break; sleep 0.1; done
saved=$(slot_file 01)
[ -n "$saved" ] || fail "no autosave after the first quarter"
wait_file "$saved" 60 || fail "no whole autosave after the first quarter"
[ -e "$(dirname "$saved")/running" ] || fail "no resume mark beside the autosave"
[ -e "$(dirname "$saved")/autosave-01.QUH" ] || fail "no history beside the autosave"
sleep 5
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null || true
[ "$(stat -c %s "$saved")" = 3640 ] || fail "the autosave is not a 3640-byte save"
[ "$(company_of "$saved")" = "$company" ] || fail "the autosave holds \"$(company_of "$saved")\""
year=$(field "$saved" 766 4)
quarter=$(field "$saved" 780 2)
echo "autosaved: $company, $year quarter $quarter"

# ---- The recording of the killed run replays headless, every closed quarter matching; it ends
# early, as the run did (status 3).
recording=$(ls "$keep"/quberon/recordings/run-*.qrec | head -1)
set +e
replay=$("$binary" --replay "$recording" --headless 2>&1)
replay_status=$?
set -e
echo "$replay"
[ "$replay_status" = 3 ] || fail "the replay of a killed run ended with $replay_status: $replay"
grep -q "ends early" <<<"$replay" || fail "the replay did not say the recording ends early: $replay"
grep -Eq "; [1-9][0-9]* quarters matched" <<<"$replay" || fail "the replay checked no quarter: $replay"

# ---- The next start asks to resume; Yes goes straight to the main window with the company.
start_kept_game
close_startup_picture resume-picture
wait_layer Quberon 10 || fail "the resume question did not appear"
sleep 0.5
shot question
xdotool key y
wait_layer_gone Quberon 5 || fail "Y did not answer the resume question"
wait_title 'Quberon - \(Untitled\)' 10 >/dev/null || fail "Yes did not go to the main window"
[ "$(layer_open_count DIALOG_SETUP)" = 0 ] || fail "the setup dialog opened after Yes"
sleep 0.5
shot resumed
# Paused, then saved under a name: the file holds the company of the last quarter end.
xdotool key alt+s
sleep 0.4
xdotool key Return
sleep 0.5
xdotool key alt+f
sleep 0.4
xdotool key s
wait_layer FILESAVE 10 || fail "Save did not ask for a name"
sleep 0.3
xdotool key End
for _ in $(seq 1 12); do xdotool key BackSpace; done
xdotool type --delay 30 resumed
xdotool key Return
wait_file "$work/resumed.QUB" 10 || fail "the resumed company was not saved"
[ "$(company_of "$work/resumed.QUB")" = "$company" ] ||
    fail "the resumed company is \"$(company_of "$work/resumed.QUB")\", not \"$company\""
[ "$(field "$work/resumed.QUB" 766 4)" = "$year" ] || fail "the resumed year is not $year"
[ "$(field "$work/resumed.QUB" 780 2)" = "$quarter" ] || fail "the resumed quarter is not $quarter"
[ -z "$(find "$autosaves" -name running)" ] || fail "the player's own save left the resume mark"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true

# ---- Every write fails (a file-size limit below a save): the autosave tells it once, and so
# does the recording, which ends there.
rm -rf "$keep"
start_kept_game_limited() {
    cd "$work"
    mkdir -p "$work/config" "$keep"
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$keep" QUBERON_TRACE=windows SDL_AUDIODRIVER=dummy \
        bash -c 'ulimit -f 2 && exec "$0"' "$binary" >"$work/game.log" 2>&1 &
    game_pid=$!
}
start_kept_game_limited
close_startup_picture
focus_setup_dialog
xdotool key Return
for message in autosave recording; do
    wait_layer Quberon 60 || fail "the failed $message was not told"
    sleep 0.5
    shot "failed-$message"
    xdotool key Return
    wait_layer_gone Quberon 5 || fail "the message of the $message did not close"
done
sleep 20
[ "$(layer_open_count Quberon)" = 0 ] || fail "a failure was told twice"
game_running || fail "the game did not go on after the failed autosave"
[ -z "$(find "$autosaves" -name '*.QUB' -size 3640c 2>/dev/null)" ] || fail "an autosave was written past the limit"
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
echo "PASS: autosave, resume and replay"
