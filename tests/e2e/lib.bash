# What the end-to-end scripts share: a private Xvfb display with a window manager (openbox), the
# game started in a scratch folder with its own configuration directory, and the steps that find
# its one native window, follow the layer's windows inside it (the program prints them when
# QUBERON_TRACE=windows) and click at screen pixels of the game. Sourced, never run: its name does
# not end in .sh, so it is not a test of its own.
# A script sets `binary`, `work` and `shots` (and may set `shot_prefix` and `list_work_on_fail`)
# before it calls anything here, by hand or through take_arguments; `game_pid`, `xvfb_pid` and
# `wm_pid` are kept here.

xvfb_pid=""
game_pid=""
wm_pid=""
# The game's screen in game pixels (what its main window shows).
SCREEN_W=531
SCREEN_H=340""
shot_prefix=${shot_prefix:-}
list_work_on_fail=${list_work_on_fail:-0}

# A wait's limit, never below QUBERON_E2E_TIMEOUT seconds (default 120): a sanitizer build on a
# loaded two-core machine may take that long, and a passing run returns as soon as it sees the
# condition.
e2e_timeout=${QUBERON_E2E_TIMEOUT:-120}
generous() { echo $(($1 > e2e_timeout ? $1 : e2e_timeout)); }

cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    # The display's number is free for the next script only once its server has gone.
    wait 2>/dev/null || true
    rm -rf "${work:-}"
}
trap cleanup EXIT
# A script ended from outside says so and where, rather than vanishing from the test's output.
trap 'echo "e2e: ended by SIGTERM near line $LINENO of $0" >&2; exit 143' TERM

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
    if [ "$list_work_on_fail" = 1 ]; then ls -la "$work" >&2 || true; fi
    exit 1
}

# The arguments a test script is given, the game's binary and the source folder, and what follows
# from them: `binary`, `source_dir`, `build_dir` (the build the binary comes from), `shots`
# ($QUBERON_SHOTS) and a fresh scratch folder `work`. $1 is the prefix of the script's screenshots.
take_arguments() {
    shot_prefix=$1
    binary=$(realpath "$2")
    source_dir=$(realpath "$3")
    build_dir=$(dirname "$(dirname "$binary")")
    shots=${QUBERON_SHOTS:-}
    work=$(mktemp -d)
}

# Ends the script as skipped (the status ctest counts as a skip), saying why.
skip() {
    echo "SKIP: $*"
    exit 77
}
# Skips the script unless the tool $1 is on the PATH.
skip_without() {
    command -v "$1" >/dev/null || skip "$1 is not installed (scripts/install-deps.sh --test installs it)"
}

# Fails unless every tool named is on the PATH.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
}

# Starts Xvfb on a display it picks itself (-displayfd: no race with other programs for a free
# number) and waits until it answers; $3 is the screen size (1280x1024 when not given). $1 and $2,
# the range older callers name, are not needed any more.
start_xvfb() {
    local size=${3:-1280x1024}
    : >"$work/display"
    # -noreset: by default the server resets when its last client leaves, and a client that
    # connects during the reset (openbox right after the first check below) is refused.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 $(($(generous 10) * 10))); do
        grep -qx '[0-9][0-9]*' "$work/display" && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended before it reported its display"
        sleep 0.1
    done
    grep -qx '[0-9][0-9]*' "$work/display" || fail "Xvfb did not report its display"
    export DISPLAY=":$(head -1 "$work/display")"
    for _ in $(seq 1 $(($(generous 10) * 10))); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "Xvfb did not answer on $DISPLAY"
}

# Saves the whole screen as $shots/<prefix>$1.png when $shots is set.
shot() {
    if [ -n "$shots" ] && command -v import >/dev/null; then
        mkdir -p "$shots"
        import -window root "$shots/$shot_prefix$1.png"
    fi
}

# Starts openbox and waits until it manages the screen.
start_window_manager() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 1 300); do
        kill -0 "$wm_pid" 2>/dev/null || break
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    sed 's/^/  openbox: /' "$work/openbox.log" >&2
    fail "openbox did not start on $DISPLAY"
}

# Starts the game in the scratch folder, without sound, telling its windows, its output in
# game.log; its settings live in $work/config (kept from one start to the next) and its data
# (autosaves) in a fresh $work/data, so no run cut short before is offered for resuming.
# Arguments go to the game.
start_game() {
    cd "$work"
    rm -rf "$work/data"
    mkdir -p "$work/config" "$work/data"
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QUBERON_TRACE=windows SDL_AUDIODRIVER=dummy \
        "$binary" "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
}

# Waits until the game has ended; fails unless it did within $1 seconds. Leaves the status in
# `status`.
wait_ended() {
    status=""
    for _ in $(seq 1 $(($1 * 10))); do
        if ! game_running; then
            set +e
            wait "$game_pid"
            status=$?
            set -e
            game_pid=""
            return 0
        fi
        sleep 0.1
    done
    fail "$2"
}

# Answers the save question ("Save current changes: ...") with No.
answer_no() {
    wait_layer Quberon 10 || fail "the save question did not appear"
    sleep 0.3
    xdotool key n
    wait_layer_gone Quberon 5 || fail "N did not answer the save question"
}

# Whether the game still runs (a process that ended stays a zombie until it is waited for).
game_running() {
    [ -r "/proc/$game_pid/stat" ] && [ "$(awk '{ print $3 }' "/proc/$game_pid/stat")" != Z ]
}

# The X windows of the game, one id a line (all of them, mapped or not).
game_windows() {
    xdotool search --pid "$game_pid" 2>/dev/null || true
}

# Waits up to $1 seconds for a visible window that `xdotool search` finds with the other
# arguments; prints its id.
wait_window() {
    local limit=$1 w
    shift
    for _ in $(seq 1 $(($(generous "$limit") * 10))); do
        game_running || fail "the game ended early"
        w=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -1 || true)
        if [ -n "$w" ]; then echo "$w"; return 0; fi
        sleep 0.1
    done
    return 1
}

# Waits up to $1 seconds for the game's visible native window; prints its id.
wait_game_window() { wait_window "$1" --pid "$game_pid"; }

# Waits up to $2 seconds for a visible window whose whole title is $1 (a pattern); prints its id.
wait_title() { wait_window "$2" --name "^$1\$"; }

# How many of the layer's windows named $1 (a dialog's template name, else the title) are open.
layer_open_count() {
    local shown gone
    shown=$(grep -c "^window: shown \"$1\"$" "$work/game.log" || true)
    gone=$(grep -c "^window: gone \"$1\"$" "$work/game.log" || true)
    echo $((shown - gone))
}

# Waits up to $2 seconds for a layer window named $1 to be open.
wait_layer() {
    for _ in $(seq 1 $(($(generous "$2") * 10))); do
        game_running || fail "the game ended early"
        [ "$(layer_open_count "$1")" -gt 0 ] && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to $2 seconds until no layer window named $1 is open.
wait_layer_gone() {
    for _ in $(seq 1 $(($(generous "$2") * 10))); do
        [ "$(layer_open_count "$1")" -le 0 ] && return 0
        sleep 0.1
    done
    return 1
}

# The game window's geometry as "X Y WIDTH HEIGHT" (root coordinates of its inside).
window_box() {
    local g
    g=$(xdotool getwindowgeometry --shell "$1")
    echo "$(sed -n 's/^X=//p' <<<"$g") $(sed -n 's/^Y=//p' <<<"$g") $(sed -n 's/^WIDTH=//p' <<<"$g") $(sed -n 's/^HEIGHT=//p' <<<"$g")"
}

# Where the game's screen lies in its window $1: "OFFSET_X OFFSET_Y SCALE" (letterboxed at the
# largest whole scale, as the game shows it).
screen_placement() {
    local x y w h s
    read -r x y w h <<<"$(window_box "$1")"
    s=$((w / SCREEN_W)); [ $((h / SCREEN_H)) -lt "$s" ] && s=$((h / SCREEN_H))
    echo "$(((w - SCREEN_W * s) / 2)) $(((h - SCREEN_H * s) / 2)) $s"
}

# Clicks at game screen pixel ($2, $3) in window $1.
click_screen() {
    local ox oy s
    read -r ox oy s <<<"$(screen_placement "$1")"
    xdotool mousemove --window "$1" $((ox + $2 * s + s / 2)) $((oy + $3 * s + s / 2)) click 1
}

# Presses at game screen pixel ($2, $3) in window $1 and releases $4 milliseconds later, as a
# hand does.
click_screen_held() {
    local ox oy s
    read -r ox oy s <<<"$(screen_placement "$1")"
    xdotool mousemove --window "$1" $((ox + $2 * s + s / 2)) $((oy + $3 * s + s / 2)) \
        mousedown 1 sleep "$(printf '%d.%03d' $(($4 / 1000)) $(($4 % 1000)))" mouseup 1
}

# Waits for the start-up picture, takes screenshot $1 of it when a name is given, and closes it
# with a click; the game's window is left in `game_window`.
close_startup_picture() {
    game_window=$(wait_game_window 20) || fail "the game's window did not appear"
    wait_layer DIALOG_STARTUP 20 || fail "the start-up picture did not appear"
    sleep 0.5
    [ -n "${1:-}" ] && shot "$1"
    click_screen "$game_window" $((SCREEN_W / 2)) $((SCREEN_H / 2))
    wait_layer_gone DIALOG_STARTUP 5 || fail "the start-up picture did not close at a click"
}

# Waits for the setup dialog that follows the start-up picture. The keyboard is the game's from
# its first frame: nothing is clicked or focused here.
focus_setup_dialog() {
    wait_layer DIALOG_SETUP 10 || fail "the setup dialog did not appear"
    sleep 0.5
}

# Founds the company named $1 in the setup dialog (the name typed, then Enter), waits for the main
# window and pauses at once (Pause, the first item of the Speed menu), so that no quarter's notice
# opens over what follows.
found_paused() {
    xdotool type --delay 30 "$1"
    xdotool key Return
    wait_layer_gone DIALOG_SETUP 10 || fail "the setup dialog did not close at Return"
    wait_layer 'Quberon - (Untitled)' 10 || fail "the main window did not appear"
    sleep 0.5
    xdotool key alt+s
    sleep 0.4
    xdotool key Return
}
