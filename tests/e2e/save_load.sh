#!/usr/bin/env bash
# Saving and loading in the real program under Xvfb, driven with xdotool as a player would: a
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

require_tools Xvfb xdotool
start_xvfb

# Opens the File menu of the main window with Alt+F and chooses an item by the keys given.
file_menu() {
    focus_window "$main_window" || fail "the main window did not take the focus"
    local before
    before=$(window_picture "$main_window")
    xdotool key alt+f
    wait_changed "$main_window" "$before" || fail "Alt+F did not open the File menu"
    xdotool key "$@"
}

# Replaces the text of the focused name box with $1 and presses Enter.
type_file_name() {
    local dialog=$1 name=$2
    wait_painted "$dialog" || fail "the file dialog was never painted"
    focus_window "$dialog" || fail "the file dialog did not take the focus"
    xdotool key End
    for _ in $(seq 1 12); do xdotool key BackSpace; done
    xdotool type --delay 30 "$name"
    xdotool key Return
}

# Answers the save question ("Save current changes: ...") with No; prints the box's id.
answer_no() {
    local box
    box=$(wait_new_window "$1") || fail "the save question did not appear"
    wait_painted "$box" || fail "the save question was never painted"
    focus_window "$box" || fail "the save question did not take the focus"
    xdotool key n
    wait_gone "$box" || fail "N did not answer the save question"
    echo "$box"
}

start_game

# Start-up: the picture closes at a click, the setup dialog takes the company name.
close_startup_picture
focus_setup_dialog
xdotool type --delay 30 "$company"
xdotool key Return
wait_gone "$setup" || fail "Enter did not close the setup dialog"
main_window=$(wait_title 'Quberon - \(Untitled\)') || fail "the untitled main window did not appear"
wait_painted "$main_window" || fail "the main window was never painted"

# "Pause" (the first item of the Speed menu), so that no quarter ends and no notice opens while
# the files are handled.
focus_window "$main_window" || fail "the main window did not take the focus"
before=$(window_picture "$main_window")
xdotool key alt+s
wait_changed "$main_window" "$before" || fail "Alt+S did not open the Speed menu"
menu_open=$(window_picture "$main_window")
xdotool key Return
wait_changed "$main_window" "$menu_open" || fail "Return did not close the Speed menu"

# "Save As ...": the sixth item of the File menu (after About, New, Open, Close and Save).
known=$(game_windows)
file_menu Down Down Down Down Down Return
dialog=$(wait_new_window "$known") || fail "\"Save As ...\" did not open the save dialog"
wait_painted "$dialog" || fail "the save dialog was never painted"
shot 01-save-dialog
type_file_name "$dialog" "e2egame"
wait_gone "$dialog" || fail "the save dialog did not close"
wait_title 'Quberon - e2egame\.QUB' >/dev/null || fail "the title does not name e2egame.QUB"
[ -f e2egame.QUB ] || fail "e2egame.QUB was not written"
[ "$(stat -c %s e2egame.QUB)" -eq 3640 ] || fail "e2egame.QUB is not 3640 bytes"
head -c 255 e2egame.QUB | grep -qa "$company" || fail "e2egame.QUB does not hold the company"
speed=$(od -An -tu2 -j776 -N2 e2egame.QUB | tr -d ' ')
[ "$speed" = 0 ] || fail "the saved game is not paused (speedLevel $speed)"
shot 02-saved

# "&New": the save question, No, and the game is untitled with no company.
known=$(game_windows)
file_menu n
answer_no "$known" >/dev/null
wait_title 'Quberon - \(Untitled\)' >/dev/null || fail "&New did not make the game untitled"
shot 03-new

# "&Open ...": the save question, No, the open dialog, the typed name without extension.
known=$(game_windows)
file_menu o
box=$(answer_no "$known")
dialog=$(wait_new_window "$known
$box") || fail "&Open did not open the open dialog"
wait_painted "$dialog" || fail "the open dialog was never painted"
shot 04-open-dialog
type_file_name "$dialog" "e2egame"
wait_gone "$dialog" || fail "the open dialog did not close"
wait_title 'Quberon - e2egame\.QUB' >/dev/null || fail "the loaded game is not titled e2egame.QUB"
shot 05-loaded

# The loaded game carries the company: "&Save" writes it again without a dialog.
rm -f e2egame.QUB
file_menu s
wait_file e2egame.QUB 3640 || fail "&Save did not write the titled game at 3640 bytes"
head -c 255 e2egame.QUB | grep -qa "$company" || fail "the loaded game lost its company"
if ls -a | grep -q '^\.e2egame'; then fail "a temporary file was left beside the save"; fi

echo "PASS"
