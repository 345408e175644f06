#!/usr/bin/env bash
# The real program under Xvfb, driven as a player would with xdotool: the start-up picture closes
# at a click, the setup dialog takes a typed company name, Enter starts the simulation, the main
# window appears and answers its menu, waits between its ticks instead of spinning, and closing it
# ends the program with status 0. Screenshots go to $QUBERON_SHOTS when that is set.
# Usage: startup.sh QUBERON_BINARY SOURCE_DIR
set -euo pipefail

binary=$(realpath "$1")
source_dir=$(realpath "$2")
shots=${QUBERON_SHOTS:-}
work=$(mktemp -d)
# shellcheck source=lib.bash
source "$source_dir/tests/e2e/lib.bash"

require_tools Xvfb xdotool python3
start_xvfb

# CPU ticks (user + system) the game uses over the next $1 seconds.
cpu_ticks_over() {
    local before after
    before=$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")
    sleep "$1"
    after=$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")
    echo $((after - before))
}

start_game

# The start-up picture closes at a click.
close_startup_picture 01-startup

# The setup dialog takes a typed company name; Enter starts the simulation.
focus_setup_dialog
shot 02-setup-defaults

# Idle: with the setup dialog waiting for the player, nothing animates and the program sleeps in
# its message wait, under 1 % of a core over 10 seconds.
ticks_per_second=$(getconf CLK_TCK)
idle=$(cpu_ticks_over 10)
echo "CPU while idle: $idle ticks of $((10 * ticks_per_second)) in 10 s"
[ "$idle" -lt $((10 * ticks_per_second / 100)) ] || fail "CPU while idle: $idle ticks in 10 s is 1% or more"

before=$(window_picture "$setup")
xdotool type --delay 30 "Acme Widgets"
wait_changed "$setup" "$before" || fail "the typed name did not show in the setup dialog"
shot 03-setup-typed
xdotool key Return
wait_gone "$setup" || fail "Enter did not close the setup dialog"

main_window=$(wait_title 'Quberon - \(Untitled\)') || fail "the main window \"Quberon - (Untitled)\" did not appear"
wait_painted "$main_window" || fail "the main window was never painted"
shot 04-main-window

# Between its heartbeat ticks the program waits for messages, and a tick sends only what it drew
# to the screen: over 10 seconds of play it uses a small part of a core (about 1 % here). A loop
# that polls, or a tick that presents the whole window, costs several times that; the bound leaves
# room for a loaded machine, the exact figure belongs to the benchmarks.
used=$(cpu_ticks_over 10)
echo "CPU while playing: $used ticks of $((10 * ticks_per_second)) in 10 s"
[ "$used" -lt $((10 * ticks_per_second / 20)) ] || fail "CPU while playing: $used ticks in 10 s is 5% or more"

# The window answers its menu: Alt+P, B opens the business plan, Enter closes it again.
known=$(game_windows)
focus_window "$main_window" || fail "the main window did not take the focus"
before=$(window_picture "$main_window")
xdotool key alt+p
wait_changed "$main_window" "$before" || fail "Alt+P did not open the Plans menu"
shot 05-plans-menu
xdotool key b
plan=$(wait_new_window "$known") || fail "the business plan did not open from the menu"
wait_painted "$plan" || fail "the business plan was never painted"
shot 06-business-plan
focus_window "$plan" || fail "the business plan did not take the focus"
xdotool key Return
wait_gone "$plan" || fail "Enter did not close the business plan"

# Closing the main window ends the program with status 0.
python3 "$source_dir/tests/e2e/x11_close.py" "$main_window"
wait_game_exit || fail "the program did not end when its window was closed"
[ "$game_status" -eq 0 ] || fail "the program ended with status $game_status"
echo "PASS"
