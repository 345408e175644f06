#!/usr/bin/env bash
# Random real input against the real program under Xvfb and openbox, from a seed: clicks on the
# offices, the tools, the floor buttons and the tower with random hold times; menus opened by the
# mouse and by the keyboard and left by Escape, Alt, a click outside or a command; Tab held for the
# fast-forward; the window's own keys (Ctrl+Plus, Ctrl+Minus, Ctrl+M, F11); and whatever dialog
# comes up closed by a click, Enter or Escape. After every step the program's trace lines are read:
# the quarter clock may stand still only while a menu or a dialog is open (or paused), otherwise
# never longer than two quarters of the speed that runs, and every office that opens is the one a click on an empty slot with a placing
# tool asked for, while no dialog covered the main window. A company that goes out of business
# ends the run early, as it ends the game. Ends after QUBERON_RANDOM_YEARS game
# years (default 2: two year ends) or QUBERON_RANDOM_SECONDS seconds (default 75), with the seed in
# QUBERON_RANDOM_SEED (default 1).
# Usage: random_input.sh QUBERON_BINARY SOURCE_DIR
set -euo pipefail

# shellcheck source=lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
take_arguments random- "$@"

require_tools Xvfb xdotool python3 openbox xprop

seed=${QUBERON_RANDOM_SEED:-1}
years=${QUBERON_RANDOM_YEARS:-2}
seconds=${QUBERON_RANDOM_SECONDS:-75}
RANDOM=$seed

start_xvfb 0 0 1280x1024
start_window_manager
start_game --windowed
close_startup_picture
focus_setup_dialog
xdotool key Return
wait_layer_gone DIALOG_SETUP 5 || fail "Enter did not close the setup dialog"
main_window=$(wait_title 'Quberon - \(Untitled\)' 10) || fail "the main window did not appear"
game_window=$main_window
sleep 0.5

MAIN_NAME='Quberon - (Untitled)'
# The office slots (client pixels of the main window: left, top; each 53 x 53) and the tools.
SLOT_X=(43 125 180 263 43 125 180 263 43 125 180 263 43 98 208 263)
SLOT_Y=(43 43 43 43 126 126 126 126 181 181 181 181 264 264 264 264)
TOOL_X=(11 32 21 21 21 21)
TOOL_Y=(49 49 80 120 160 200)
# The bar's titles: File, Plans, Advisors, Events, Speed, Extras (x of each title's middle).
TITLE_X=(18 62 118 178 232 286)
MENU_LETTERS=(f p a e s x)

now_ms() { date +%s%3N; }
started=$(now_ms)
rand() { echo $((RANDOM % $1)); }
# A client point of the main window as a screen pixel of the game: the menu bar is 20 high.
click_client() { click_screen_held "$game_window" "$1" $(($2 + 20)) "$3"; }

# What the trace says, counted over the whole log.
count_lines() { grep -c "$1" "$work/game.log" || true; }
# How many layer windows other than the main one are open (dialogs, message boxes).
dialogs_open() {
    local shown gone main_shown main_gone
    shown=$(count_lines '^window: shown ')
    gone=$(count_lines '^window: gone ')
    main_shown=$(grep -c "^window: shown \"$MAIN_NAME\"$" "$work/game.log" || true)
    main_gone=$(grep -c "^window: gone \"$MAIN_NAME\"$" "$work/game.log" || true)
    echo $(((shown - main_shown) - (gone - main_gone)))
}
menu_open() { [ "$(count_lines '^menu: open')" -gt "$(count_lines '^menu: closed')" ]; }

quarter_ms=15000         # the quarter of the speed chosen last ("Slow" at start)
last_progress=$(now_ms)  # the last time the clock moved, or was allowed to stand
quarters_seen=$(count_lines '^clock: ')
offices_seen=0
steps=0
first_year=""
year=""
tool=3
action=""
clicked_slot=-1          # the slot the step's click aimed at, -1 for none
click_on_main=0          # whether the main window had no dialog over it when it was clicked
out_of_business=0
year_ends=0

check_step() {
    local n t line slot used
    t=$(now_ms)
    n=$(count_lines '^clock: ')
    if [ "$n" -ne "$quarters_seen" ]; then
        quarters_seen=$n
        last_progress=$t
        line=$(grep '^clock: ' "$work/game.log" | tail -1)
        year=${line##* }
        [ -n "$first_year" ] || first_year=$year
        # Years are counted by their ends: a command may start a company in another year.
        year_ends=$(count_lines '^clock: quarter 1 of ')
    fi
    # The speed that runs, as the program says it (a loaded game or a challenge brings its own).
    line=$(grep '^speed: ' "$work/game.log" | tail -1 || true)
    [ -n "$line" ] && quarter_ms=$((15000 * ${line##* }))
    if [ "$(dialogs_open)" -gt 0 ] || menu_open || [ "$quarter_ms" -eq 0 ]; then
        last_progress=$t
    elif [ $((t - last_progress)) -gt $((2 * quarter_ms + 6000)) ]; then
        shot stood-still
        fail "step $steps ($action): the clock stood still for $(((t - last_progress) / 1000)) s with no menu or dialog open"
    fi
    # Every office that opened since the last step was asked for by this step's click.
    mapfile -t opened < <(grep '^office: opened' "$work/game.log" | tail -n +$((offices_seen + 1)))
    if [ "${#opened[@]}" -gt 0 ]; then
        [ "${#opened[@]}" -eq 1 ] || fail "step $steps ($action): ${#opened[@]} offices opened by one step: ${opened[*]}"
        line=${opened[0]}
        slot=$(sed -n 's/.*slot \([0-9]*\),.*/\1/p' <<<"$line")
        used=$(sed -n 's/.*tool \([0-9]*\)$/\1/p' <<<"$line")
        [ "$clicked_slot" -ge 0 ] || fail "step $steps ($action): \"$line\" without a click on a slot"
        [ "$slot" = "$clicked_slot" ] || fail "step $steps ($action): \"$line\", but the click was on slot $clicked_slot"
        [ "$click_on_main" = 1 ] || fail "step $steps ($action): \"$line\" from a click made while a dialog was open"
        [ "$used" -ge 3 ] || fail "step $steps ($action): \"$line\" with a tool that places nothing"
        offices_seen=$((offices_seen + 1))
    fi
}

# ---- The actions.

click_slot() {
    local s
    s=$(rand 16)
    clicked_slot=$s
    # With a menu open the click may leave it and act (a lit title alone) or only close it (a list
    # down); with a dialog open it must never reach the main window.
    [ "$(dialogs_open)" -eq 0 ] && click_on_main=1
    action="click on slot $s, held $1 ms"
    click_client $((SLOT_X[s] + 5 + $(rand 43))) $((SLOT_Y[s] + 5 + $(rand 43))) "$1"
}

click_tool() {
    local t
    t=$(rand 6)
    action="click on tool $((t + 1)), held $1 ms"
    click_client "${TOOL_X[t]}" "${TOOL_Y[t]}" "$1"
}

click_elsewhere() {
    case $(rand 4) in
    0) action="floor up"; click_client 6 290 "$1" ;;
    1) action="floor down"; click_client 6 300 "$1" ;;
    2) action="click on the tower"; click_client $((380 + $(rand 100))) $((200 + $(rand 110))) "$1" ;;
    3) action="click on the sky"; click_client $((330 + $(rand 190))) $((30 + $(rand 40))) "$1" ;;
    esac
}

hold_tab() {
    local ms=$((300 + $(rand 2700)))
    action="Tab held $ms ms"
    xdotool keydown Tab sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))" keyup Tab
}

# A speed other than Pause, by the keyboard: Alt+S, then Down to it and Enter.
choose_speed() {
    local level=$((1 + $(rand 3)))
    action="Speed level $level by the keys"
    xdotool key alt+s
    sleep 0.2
    local i
    for i in $(seq 1 "$level"); do xdotool key Down; done
    xdotool key Return
    quarter_ms=$((15000 * level))
}

menu_by_keys() {
    local how
    how=$(rand 5)
    case $how in
    0) action="F10, Escape"; xdotool key F10; sleep 0.2; xdotool key Escape ;;
    1) action="Alt, Escape"; xdotool key alt; sleep 0.2; xdotool key Escape ;;
    2) action="Alt+letter, arrows, Escape twice"; xdotool key "alt+${MENU_LETTERS[$(rand 6)]}"; sleep 0.2
       xdotool key Right Down; sleep 0.2; xdotool key Escape; sleep 0.1; xdotool key Escape ;;
    3) action="Alt+letter, Alt again"; xdotool key "alt+${MENU_LETTERS[$(rand 6)]}"; sleep 0.3; xdotool key alt ;;
    4) action="Alt+letter, Escape once"; xdotool key "alt+${MENU_LETTERS[$(rand 6)]}"; sleep 0.3; xdotool key Escape ;;
    esac
}

menu_by_mouse() {
    local t hold=$((30 + $(rand 300)))
    t=$(rand 6)
    click_screen_held "$game_window" "${TITLE_X[t]}" 10 "$hold"
    sleep 0.3
    case $(rand 4) in
    0) action="title $t by the mouse, a click outside"; click_client $((330 + $(rand 190))) $((40 + $(rand 40))) 80 ;;
    1) action="title $t by the mouse, another title, Escape twice"
       click_screen_held "$game_window" "${TITLE_X[$(rand 6)]}" 10 80; sleep 0.2; xdotool key Escape; sleep 0.1; xdotool key Escape ;;
    2) action="title $t by the mouse, the same title"; click_screen_held "$game_window" "${TITLE_X[t]}" 10 80 ;;
    3) action="title $t by the mouse, Escape twice"; xdotool key Escape; sleep 0.1; xdotool key Escape ;;
    esac
}

window_keys() {
    case $(rand 4) in
    0) action="Ctrl+Plus"; xdotool key ctrl+plus ;;
    1) action="Ctrl+Minus"; xdotool key ctrl+minus ;;
    2) action="Ctrl+M twice"; xdotool key ctrl+m; sleep 0.2; xdotool key ctrl+m ;;
    3) action="F11 there and back"; xdotool key F11; sleep 1; xdotool key F11 ;;
    esac
    sleep 0.5
}

# A dialog is up: a click on it, Enter or Escape, as a player tries to get rid of it.
answer_dialog() {
    case $(rand 3) in
    0) action="click on the dialog"; click_client $((200 + $(rand 100))) $((130 + $(rand 80))) $((30 + $(rand 300))) ;;
    1) action="Enter on the dialog"; xdotool key Return ;;
    2) action="Escape on the dialog"; xdotool key Escape ;;
    esac
}

# ---- The run.

while :; do
    steps=$((steps + 1))
    clicked_slot=-1
    click_on_main=0
    hold=$((30 + $(rand 370)))
    if [ "$(dialogs_open)" -gt 0 ] && [ "$(rand 3)" -gt 0 ]; then
        answer_dialog
    else
        r=$(rand 100)
        if [ "$r" -lt 30 ]; then click_slot "$hold"
        elif [ "$r" -lt 40 ]; then click_tool "$hold"
        elif [ "$r" -lt 46 ]; then click_elsewhere "$hold"
        elif [ "$r" -lt 66 ]; then hold_tab
        elif [ "$r" -lt 76 ]; then menu_by_keys
        elif [ "$r" -lt 84 ]; then menu_by_mouse
        elif [ "$r" -lt 87 ]; then choose_speed
        elif [ "$r" -lt 90 ]; then window_keys
        elif [ "$r" -lt 94 ]; then action="Escape"; xdotool key Escape
        else action="wait"; sleep 1
        fi
    fi
    sleep 0.3
    if ! game_running; then
        # A company whose value fell below zero ends the game: "OUT OF BUSINESS", then the end.
        [ "$(count_lines '^window: shown "DIALOG_BANKRUPT"$')" -gt 0 ] || fail "step $steps ($action): the game ended"
        out_of_business=1
        check_step
        break
    fi
    game_window=$(wait_game_window 5) || fail "step $steps ($action): the game's window went away"
    check_step
    [ "$year_ends" -ge "$years" ] && break
    if [ $(($(now_ms) - started)) -gt $((seconds * 1000)) ]; then
        # Out of time: enough when quarters closed and every check held.
        [ "$quarters_seen" -ge 2 ] && break
        fail "after $seconds s and $steps steps only $quarters_seen quarters closed"
    fi
done

if [ "$out_of_business" = 1 ]; then
    wait_ended 10 "the program did not end after \"OUT OF BUSINESS\""
    [ "$status" -eq 0 ] || fail "the program ended with status $status after \"OUT OF BUSINESS\""
    echo "PASS: seed $seed, $steps steps in $((($(now_ms) - started) / 1000)) s, $year_ends year ends (game years $first_year to $year), then out of business; $offices_seen offices opened, each by its click"
    exit 0
fi
shot end
# Close the dialogs still open, then the window; No to the save question ends the program.
for _ in $(seq 1 20); do
    [ "$(dialogs_open)" -eq 0 ] && ! menu_open && break
    xdotool key Escape
    sleep 0.2
    [ "$(dialogs_open)" -gt 0 ] && click_client 250 170 60
    sleep 0.5
done
# A quarter that closed meanwhile may have put the company out of business, which ends the game.
if ! game_running; then
    [ "$(count_lines '^window: shown "DIALOG_BANKRUPT"$')" -gt 0 ] || fail "the game ended while its dialogs were closed"
    echo "PASS: seed $seed, $steps steps, then out of business while the dialogs were closed"
    exit 0
fi
python3 "$source_dir/tests/e2e/x11_close.py" "$main_window"
answer_no
wait_ended 10 "the program did not end after the save question"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: seed $seed, $steps steps in $((($(now_ms) - started) / 1000)) s, $year_ends year ends (game years $first_year to $year), $offices_seen offices opened, each by its click"
