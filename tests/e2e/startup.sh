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
xvfb_pid=""
game_pid=""

cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
    exit 1
}

for tool in Xvfb xdotool python3; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# A display number nobody uses.
display=""
for n in $(seq 91 199); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || fail "no free display number"
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 1 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"

shot() {
    if [ -n "$shots" ] && command -v import >/dev/null; then
        mkdir -p "$shots"
        import -window root "$shots/$1.png"
    fi
}

# Visible windows of the game, one id a line.
game_windows() {
    xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null || true
}

# Waits up to $2 seconds for a visible game window other than those in $1; prints its id.
wait_new_window() {
    local known=$1 limit=$2 w
    for _ in $(seq 1 $((limit * 10))); do
        game_running || fail "the game ended early"
        for w in $(game_windows); do
            if ! grep -qx "$w" <<<"$known"; then echo "$w"; return 0; fi
        done
        sleep 0.1
    done
    return 1
}

# Waits up to $2 seconds for window $1 to disappear.
wait_gone() {
    for _ in $(seq 1 $(($2 * 10))); do
        game_windows | grep -qx "$1" || return 0
        sleep 0.1
    done
    return 1
}

# Clicks at the middle of window $1.
click_middle() {
    local geometry width height
    geometry=$(xdotool getwindowgeometry --shell "$1")
    width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    xdotool mousemove --window "$1" $((width / 2)) $((height / 2)) click 1
}

# Whether the game still runs (a process that ended stays a zombie until it is waited for).
game_running() {
    [ -r "/proc/$game_pid/stat" ] && [ "$(awk '{ print $3 }' "/proc/$game_pid/stat")" != Z ]
}

# CPU ticks (user + system) the process has used.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

cd "$work"
SDL_AUDIODRIVER=dummy "$binary" >"$work/game.log" 2>&1 &
game_pid=$!

# The start-up picture closes at a click.
picture=$(wait_new_window "" 20) || fail "the start-up picture did not appear"
sleep 0.5
shot 01-startup
click_middle "$picture"
wait_gone "$picture" 5 || fail "the start-up picture did not close at a click"

# The setup dialog takes a typed company name; Enter starts the simulation.
setup=$(wait_new_window "$picture" 10) || fail "the setup dialog did not appear"
sleep 0.5
xdotool windowfocus "$setup" 2>/dev/null || true
shot 02-setup-defaults

# Idle: with the setup dialog waiting for the player, nothing animates and the program sleeps in
# its message wait, under 1 % of a core over 10 seconds.
ticks_per_second=$(getconf CLK_TCK)
before=$(cpu_ticks "$game_pid")
sleep 10
after=$(cpu_ticks "$game_pid")
idle=$((after - before))
echo "CPU while idle: $idle ticks of $((10 * ticks_per_second)) in 10 s"
[ "$idle" -lt $((10 * ticks_per_second / 100)) ] || fail "CPU while idle: $idle ticks in 10 s is 1% or more"

xdotool type --delay 30 "Acme Widgets"
sleep 0.3
shot 03-setup-typed
xdotool key Return
wait_gone "$setup" 5 || fail "Enter did not close the setup dialog"

main_window=""
for _ in $(seq 1 100); do
    main_window=$(xdotool search --onlyvisible --name '^Quberon - \(Untitled\)$' 2>/dev/null | head -1 || true)
    [ -n "$main_window" ] && break
    sleep 0.1
done
[ -n "$main_window" ] || fail "the main window \"Quberon - (Untitled)\" did not appear"
sleep 1
shot 04-main-window

# Between its heartbeat ticks the program waits for messages, and a tick sends only what it drew
# to the screen: over 10 seconds of play it uses a small part of a core (about 1 % here). A loop
# that polls, or a tick that presents the whole window, costs several times that; the bound leaves
# room for a loaded machine, the exact figure belongs to the benchmarks.
before=$(cpu_ticks "$game_pid")
sleep 10
after=$(cpu_ticks "$game_pid")
used=$((after - before))
echo "CPU while playing: $used ticks of $((10 * ticks_per_second)) in 10 s"
[ "$used" -lt $((10 * ticks_per_second / 20)) ] || fail "CPU while playing: $used ticks in 10 s is 5% or more"

# The window answers its menu: Alt+P, B opens the business plan, Enter closes it again.
known=$(game_windows)
xdotool windowfocus "$main_window" 2>/dev/null || true
xdotool key alt+p
sleep 0.5
shot 05-plans-menu
xdotool key b
plan=$(wait_new_window "$known" 10) || fail "the business plan did not open from the menu"
sleep 0.5
shot 06-business-plan
xdotool windowfocus "$plan" 2>/dev/null || true
xdotool key Return
wait_gone "$plan" 5 || fail "Enter did not close the business plan"

# Closing the main window ends the program with status 0.
python3 "$source_dir/tests/e2e/x11_close.py" "$main_window"
status=""
for _ in $(seq 1 100); do
    if ! game_running; then
        set +e
        wait "$game_pid"
        status=$?
        set -e
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || fail "the program did not end when its window was closed"
game_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
