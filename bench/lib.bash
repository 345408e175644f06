# What the CPU scripts share: their arguments, the share of one core the game takes over a span,
# the Speed and File menus driven by keys, the fixture company opened and kept running with its
# notices answered, and the measuring at each speed. Sourced, never run; it sources
# tests/e2e/lib.bash (the display, the game, its windows and waits) in turn. A script calls
# bench_arguments first and starts the game in $work before it measures; `source_dir` and
# `answerer` (the background job that answers the notices) are kept here.

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=../tests/e2e/lib.bash
source "$source_dir/tests/e2e/lib.bash"
answerer=""

# The arguments of a CPU script, [BUILD_DIR] [SECONDS], and what follows from them: `build_dir`
# (build/ of the source when not given), `seconds` ($1 when not given), the game's `binary`, no
# screenshots of the e2e library's own (`shots`) and a fresh scratch folder `work`.
bench_arguments() {
    build_dir=$(realpath "${2:-$source_dir/build}")
    seconds=${3:-$1}
    binary="$build_dir/bin/quberon"
    shots=""
    work=$(mktemp -d)
}

# Percent of one core the game used over the next $1 seconds, to two decimals: the run time of
# each of its threads in nanoseconds (schedstat), summed; a thread that started in the span counts
# whole, one that ended in it is missed (the clock-tick counters of /proc/PID/stat are too coarse
# for shares of a tenth of a per cent: one tick in a minute is 0.017 %).
runtimes() {
    local t
    for t in /proc/"$game_pid"/task/*; do
        [ -r "$t/schedstat" ] && echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat")"
    done
}
cpu_over() {
    local before after
    before=$(runtimes)
    sleep "$1"
    after=$(runtimes)
    awk -v s="$1" 'NR == FNR { start[$1] = $2; next } { used += $2 - ($1 in start ? start[$1] : 0) }
        END { printf "%.3f", 100 * used / (s * 1e9) }' <(echo "$before") <(echo "$after")
}

# Chooses item $1 (0 Pause .. 3 Fast) of the Speed menu.
speed() {
    xdotool key alt+s
    sleep 0.4
    for _ in $(seq 1 "$1"); do xdotool key Down; sleep 0.1; done
    xdotool key Return
    sleep 0.5
}

# Opens the File menu with Alt+F and chooses an item by the key given.
file_menu() {
    sleep 0.3
    xdotool key alt+f
    sleep 0.4
    xdotool key "$@"
}

# Answers each notice a closing quarter raises, as a player would, so that the company keeps
# running through a long span (run in the background while measuring).
answer_notices() {
    while :; do
        for notice in DLG_HEADLINES DIALOG_FINANCE DIALOG_AUDIT DIALOG_STRIKE; do
            if [ "$(layer_open_count "$notice")" -gt 0 ]; then
                xdotool key Return
                sleep 0.3
            fi
        done
        sleep 0.5
    done
}

# Ends the background job that answers the notices, when it runs.
stop_answering() {
    if [ -n "$answerer" ]; then
        kill "$answerer" 2>/dev/null || true
        wait "$answerer" 2>/dev/null || true
    fi
    answerer=""
}

# With the main window up: paused, the company of bench/fixtures/tower.QUB opened through File >
# Open (the save question answered No), Events > No Events chosen, and its notices answered from
# now on.
open_tower() {
    speed 0
    cp "$source_dir/bench/fixtures/tower.QUB" "$work/tower.QUB"
    file_menu o
    answer_no
    wait_layer FILEOPEN 10 || fail "File > Open did not open the open dialog"
    sleep 0.3
    xdotool key End
    for _ in $(seq 1 12); do xdotool key BackSpace; done
    xdotool type --delay 20 tower
    xdotool key Return
    wait_layer_gone FILEOPEN 5 || fail "the open dialog did not close"
    # Events > No Events (its last item): no fire or terrorist in the middle of a span.
    sleep 0.5
    xdotool key alt+e
    sleep 0.4
    xdotool key Up Return
    answer_notices &
    answerer=$!
}

# Adds to `row` the share of one core over $1 seconds at each speed named after it, then with Tab
# held (the main window fast-forwards the quarter clock while its key is down); the notices are no
# longer answered afterwards.
measure_speeds() {
    local seconds=$1 level
    shift
    for level in "$@"; do
        speed "$level"
        row+=("$(cpu_over "$seconds")")
    done
    xdotool keydown Tab
    row+=("$(cpu_over "$seconds")")
    xdotool keyup Tab
    stop_answering
}

# Ends the game and waits for it.
end_game() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}
