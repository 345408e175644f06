#!/usr/bin/env bash
# Saving and loading in the real program under Xvfb and openbox, driven with xdotool as a player would: a
# named, paused company is saved through "Save As ..." with a typed name, "&New" forgets it, "&Open ..."
# brings the saved game back under its name, and a second save of the loaded game carries the
# company again. Screenshots go to $QUBERON_SHOTS when that is set.
# Usage: save_load.sh QUBERON_BINARY SOURCE_DIR
set -euo pipefail

binary=$(realpath "$1")
shots=${QUBERON_SHOTS:-}
work=$(mktemp -d)
company="Savely Goods"
shot_prefix=save-load-
list_work_on_fail=1
# shellcheck source=lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

require_tools Xvfb xdotool openbox xprop
start_xvfb 201 299
start_window_manager

# Opens the File menu of the main window with Alt+F and chooses an item by the keys given.
file_menu() {
    sleep 0.3
    xdotool key alt+f
    sleep 0.4
    xdotool key "$@"
}

# Replaces the text of the focused name box of file dialog $1 with $2 and presses Enter.
type_file_name() {
    local name=$2
    sleep 0.3
    xdotool key End
    for _ in $(seq 1 12); do xdotool key BackSpace; done
    xdotool type --delay 30 "$name"
    sleep 0.2
    xdotool key Return
}

start_game

# Start-up: the picture closes at a click, the setup dialog takes the company name.
close_startup_picture
focus_setup_dialog
xdotool type --delay 30 "$company"
xdotool key Return
wait_layer_gone DIALOG_SETUP 5 || fail "Enter did not close the setup dialog"
main_window=$(wait_title 'Quberon - \(Untitled\)' 10) || fail "the untitled main window did not appear"
sleep 1

# "Pause" (the first item of the Speed menu), so that no quarter ends and no notice opens while
# the files are handled.
sleep 0.3
xdotool key alt+s
sleep 0.4
xdotool key Return
sleep 0.3

# "Save As ...": the sixth item of the File menu (after About, New, Open, Close and Save).
file_menu Down Down Down Down Down Return
wait_layer FILESAVE 10 || fail "\"Save As ...\" did not open the save dialog"
sleep 0.5
shot 01-save-dialog
type_file_name FILESAVE "e2egame"
wait_layer_gone FILESAVE 5 || fail "the save dialog did not close"
wait_title 'Quberon - e2egame\.QUB' 10 >/dev/null || fail "the title does not name e2egame.QUB"
[ -f e2egame.QUB ] || fail "e2egame.QUB was not written"
[ "$(stat -c %s e2egame.QUB)" -eq 3640 ] || fail "e2egame.QUB is not 3640 bytes"
head -c 255 e2egame.QUB | grep -qa "$company" || fail "e2egame.QUB does not hold the company"
speed=$(od -An -tu2 -j776 -N2 e2egame.QUB | tr -d ' ')
[ "$speed" = 0 ] || fail "the saved game is not paused (speedLevel $speed)"
shot 02-saved

# "&New": the save question, No, and the game is untitled with no company.
file_menu n
answer_no
wait_title 'Quberon - \(Untitled\)' 10 >/dev/null || fail "&New did not make the game untitled"
sleep 0.5
shot 03-new

# "&Open ...": the save question, No, the open dialog, the typed name without extension.
file_menu o
answer_no
wait_layer FILEOPEN 10 || fail "&Open did not open the open dialog"
sleep 0.5
shot 04-open-dialog
type_file_name FILEOPEN "e2egame"
wait_layer_gone FILEOPEN 5 || fail "the open dialog did not close"
wait_title 'Quberon - e2egame\.QUB' 10 >/dev/null || fail "the loaded game is not titled e2egame.QUB"
sleep 0.5
shot 05-loaded

# The loaded game carries the company: "&Save" writes it again without a dialog.
rm -f e2egame.QUB
file_menu s
for _ in $(seq 1 50); do [ -f e2egame.QUB ] && break; sleep 0.1; done
[ -f e2egame.QUB ] || fail "&Save did not write the titled game"
sleep 0.3
[ "$(stat -c %s e2egame.QUB)" -eq 3640 ] || fail "the second save is not 3640 bytes"
head -c 255 e2egame.QUB | grep -qa "$company" || fail "the loaded game lost its company"
if ls -a | grep -q '^\.e2egame'; then fail "a temporary file was left beside the save"; fi

echo "PASS"
