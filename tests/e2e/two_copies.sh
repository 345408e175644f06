#!/usr/bin/env bash
# Two copies of the game in one data folder, under Xvfb with openbox. A and B each keep their own
# autosave ring under their own run folder. A is killed while B runs: the next start offers A's
# company, never B's, which is still open. B quits: A's offer stays. With every file's time set far
# in the future (a clock set back), the start still offers A, Yes brings A's company back with its
# whole history, and the new run's autosaves go round their own ring.
# Usage: two_copies.sh QUBERON_BINARY SOURCE_DIR
set -euo pipefail

binary=$(realpath "$1")
shots=${QUBERON_SHOTS:-}
work=$(mktemp -d)
shot_prefix=two-copies-
list_work_on_fail=1
# shellcheck source=lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

require_tools Xvfb xdotool openbox xprop od touch
start_xvfb
start_window_manager

keep="$work/keep"
autosaves="$keep/quberon/autosave"
other_pid=""
cleanup_other() { [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null || true; }
trap 'cleanup_other; cleanup' EXIT

# Starts a copy whose output goes to $1.log; the lib's steps follow it (game.log, game_pid).
start_copy() {
    cd "$work"
    mkdir -p "$work/config" "$keep"
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$keep" QUBERON_TRACE=windows SDL_AUDIODRIVER=dummy \
        "$binary" >"$work/$1.log" 2>&1 &
    game_pid=$!
    ln -sf "$work/$1.log" "$work/game.log"
}
# The lib's steps follow the copy with pid $1 and log $2.
follow() { game_pid=$1; ln -sf "$work/$2.log" "$work/game.log"; }

# The company's events (an audit, a strike, headlines) wait for the player: Return answers them,
# so the quarters go on.
answer_events() {
    local notice
    for notice in DIALOG_AUDIT DLG_HEADLINES DIALOG_STRIKE DIALOG_MEMO; do
        [ "$(layer_open_count "$notice")" -gt 0 ] && xdotool key Return
    done
    return 0
}

run_folders() { find "$autosaves" -mindepth 1 -maxdepth 1 -type d -name 'run-*' 2>/dev/null | sort; }
# Waits up to $2 seconds for a run folder other than those listed in $1 to hold a whole autosave;
# prints it.
wait_new_run() {
    local known=$1 folder
    for _ in $(seq 1 $(($2 * 10))); do
        for folder in $(run_folders); do
            grep -qxF "$folder" <<<"$known" && continue
            [ "$(stat -c %s "$folder/autosave-01.QUB" 2>/dev/null)" = 3640 ] && [ -e "$folder/running" ] &&
                { echo "$folder"; return 0; }
        done
        game_running || fail "the game ended early"
        answer_events
        sleep 0.1
    done
    return 1
}
field() { od -An -t "d$3" -j "$2" -N "$3" "$1" | tr -d ' '; }
company_of() { head -c 255 "$1" | tr -d '\0'; }
# The number of history rows in a sidecar (a 32-bit count at byte 8).
rows_of() { field "$1" 8 4; }

start_company() {
    close_startup_picture
    focus_setup_dialog
    xdotool type --delay 30 "$1"
    xdotool key Return
    wait_layer_gone DIALOG_SETUP 10 || fail "Enter did not close the setup dialog of $1"
}

# ---- A plays into its second quarter; B starts beside it and is offered nothing.
start_copy a
a_pid=$game_pid
start_company "Alpha Co"
a_run=$(wait_new_run "" 60) || fail "A wrote no autosave"
start_copy b
b_pid=$game_pid
other_pid=$a_pid
close_startup_picture
focus_setup_dialog  # no resume question: A still runs
[ "$(grep -c '^window: shown "Quberon"$' "$work/b.log" || true)" = 0 ] || fail "B was offered a run that still runs"
xdotool type --delay 30 "Beta Co"
xdotool key Return
wait_layer_gone DIALOG_SETUP 10 || fail "Enter did not close B's setup dialog"
b_run=$(wait_new_run "$a_run" 60) || fail "B wrote no autosave of its own"
echo "A: $a_run  B: $b_run"
[ "$(company_of "$a_run/autosave-01.QUB")" = "Alpha Co" ] || fail "A's ring holds another company"
[ "$(company_of "$b_run/autosave-01.QUB")" = "Beta Co" ] || fail "B's ring holds another company"

# ---- A is killed while B runs: the next start offers A. That start is killed at the question.
kill -9 "$a_pid"
wait "$a_pid" 2>/dev/null || true
other_pid=$b_pid
start_copy c
c_pid=$game_pid
close_startup_picture
wait_layer Quberon 10 || fail "the start after A's crash did not offer to resume"
sleep 0.5
shot offered-while-b-runs
kill -9 "$c_pid"
wait "$c_pid" 2>/dev/null || true

# ---- B quits in order: its own mark goes, A's stays.
follow "$b_pid" b
other_pid=""
game_window=$(wait_game_window 10) || fail "B's window is gone"
xdotool windowactivate --sync "$game_window" 2>/dev/null || true
sleep 0.5
xdotool key alt+f
sleep 0.4
xdotool key q
answer_no
wait_ended 10 "B did not end at Quit"
[ ! -e "$b_run/running" ] || fail "B's quit left its mark"
[ -e "$a_run/running" ] || fail "B's quit cleared A's mark"

# ---- The clock set back: every file looks written in 2100. The start offers A; Yes resumes it.
find "$autosaves" -exec touch -d '2100-01-01 00:00' {} +
a_year=$(field "$a_run/autosave-01.QUB" 766 4)
newest_rows=0
for sidecar in "$a_run"/autosave-*.QUH; do
    rows=$(rows_of "$sidecar")
    [ "$rows" -gt "$newest_rows" ] && newest_rows=$rows
done
start_copy d
close_startup_picture
wait_layer Quberon 10 || fail "the start after B's quit did not offer A's crash"
sleep 0.5
xdotool key y
wait_layer_gone Quberon 5 || fail "Y did not answer the resume question"
wait_title 'Quberon - \(Untitled\)' 10 >/dev/null || fail "Yes did not go to the main window"
[ ! -e "$a_run/running" ] || fail "the answered offer left A's mark"
d_run=$(wait_new_run "$(printf '%s\n%s' "$a_run" "$b_run")" 60) || fail "the resumed run wrote no autosave"
[ "$(company_of "$d_run/autosave-01.QUB")" = "Alpha Co" ] || fail "Yes resumed \"$(company_of "$d_run/autosave-01.QUB")\", not Alpha Co"
# The resumed company keeps its whole history: every row of A's and the quarter since.
[ "$(rows_of "$d_run/autosave-01.QUH")" = $((newest_rows + 1)) ] ||
    fail "the resumed history holds $(rows_of "$d_run/autosave-01.QUH") rows, not $((newest_rows + 1))"
# The History window, for the eye.
xdotool key alt+x
sleep 0.4
xdotool key Return
wait_layer DIALOG_HISTORY 10 || fail "the History window did not open"
sleep 0.5
shot history
xdotool key Escape
wait_layer_gone DIALOG_HISTORY 5 || fail "Escape did not close the History window"
# The next quarter goes into the next slot, whatever the times of the files beside it.
find "$autosaves" -exec touch -d '2100-01-01 00:00' {} +
for _ in $(seq 1 $(($(generous 60) * 10))); do
    [ "$(stat -c %s "$d_run/autosave-02.QUB" 2>/dev/null)" = 3640 ] && break
    answer_events
    sleep 0.1
done
[ "$(stat -c %s "$d_run/autosave-02.QUB" 2>/dev/null)" = 3640 ] || fail "the second quarter did not go into the next slot"
[ "$(field "$d_run/autosave-01.QUB" 766 4)" -ge "$a_year" ] || fail "the first slot was written over"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
echo "PASS: two copies in one data folder, and a clock set back"
