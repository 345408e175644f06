#!/usr/bin/env bash
# The real program under Xvfb and openbox, driven as a player would with xdotool: the start-up
# picture closes at a click, the setup dialog takes a typed company name, Enter starts the
# simulation, the main window appears and answers its menu, waits between its ticks instead of
# spinning, and closing it asks the save question, whose No ends the program with status 0.
# Screenshots go to $QUBERON_SHOTS when that is set.
# Usage: startup.sh QUBERON_BINARY SOURCE_DIR
set -euo pipefail

# shellcheck source=lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
take_arguments "" "$@"

require_tools Xvfb xdotool python3 openbox xprop
start_xvfb 91 199
start_window_manager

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

xdotool type --delay 30 "Acme Widgets"
sleep 0.3
shot 03-setup-typed
xdotool key Return
wait_layer_gone DIALOG_SETUP 5 || fail "Enter did not close the setup dialog"

main_window=$(wait_title 'Quberon - \(Untitled\)' 10) || fail "the main window \"Quberon - (Untitled)\" did not appear"
# "Fast" (the last item of the Speed menu): its quarters last 45 s, so no quarter's notice opens
# over the menu steps below, however long the setup took.
sleep 0.5
xdotool key alt+s
sleep 0.4
xdotool key Down Down Down Return
sleep 1
shot 04-main-window

# Between its heartbeat ticks the program waits for messages, and a tick sends only what it drew
# to the screen: over 10 seconds of play it uses a small part of a core. A loop that polls, or a
# tick that presents the whole window, costs several times that; the bound leaves room for a
# loaded machine, the exact figure belongs to the benchmarks.
used=$(cpu_ticks_over 10)
echo "CPU while playing: $used ticks of $((10 * ticks_per_second)) in 10 s"
[ "$used" -lt $((10 * ticks_per_second / 20)) ] || fail "CPU while playing: $used ticks in 10 s is 5% or more"

# The window answers its menu: Alt+P, B opens the business plan, Enter closes it again.
xdotool key alt+p
sleep 0.5
shot 05-plans-menu
xdotool key b
wait_layer BUSINESS_PLAN 10 || fail "the business plan did not open from the menu"
sleep 0.5
shot 06-business-plan
xdotool key Return
wait_layer_gone BUSINESS_PLAN 5 || fail "Enter did not close the business plan"

# Closing the window asks the save question; No ends the program with status 0.
python3 "$source_dir/tests/e2e/x11_close.py" "$main_window"
wait_layer Quberon 10 || fail "closing the window did not ask the save question"
sleep 0.3
xdotool key n
wait_ended 10 "the program did not end after the save question"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
