# What the end-to-end scripts share: a private Xvfb display, the game started in a scratch folder,
# and the xdotool steps that find, wait for and click its windows. Sourced, never run: its name
# does not end in .sh, so it is not a test of its own.
# A script sets `binary`, `work` and `shots` (and may set `shot_prefix` and `list_work_on_fail`)
# before it calls anything here; `game_pid` and `xvfb_pid` are kept here.

xvfb_pid=""
game_pid=""
shot_prefix=${shot_prefix:-}
list_work_on_fail=${list_work_on_fail:-0}

cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
    if [ "$list_work_on_fail" = 1 ]; then ls -la "$work" >&2 || true; fi
    exit 1
}

# Fails unless every tool named is on the PATH.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
}

# Starts Xvfb on the first display number from $1 to $2 that nobody uses and waits until it answers.
start_xvfb() {
    local display="" n
    for n in $(seq "$1" "$2"); do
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
}

# Saves the whole screen as $shots/<prefix>$1.png when $shots is set.
shot() {
    if [ -n "$shots" ] && command -v import >/dev/null; then
        mkdir -p "$shots"
        import -window root "$shots/$shot_prefix$1.png"
    fi
}

# Starts the game in the scratch folder, without sound, its output in game.log.
start_game() {
    cd "$work"
    SDL_AUDIODRIVER=dummy "$binary" >"$work/game.log" 2>&1 &
    game_pid=$!
}

# Whether the game still runs (a process that ended stays a zombie until it is waited for).
game_running() {
    [ -r "/proc/$game_pid/stat" ] && [ "$(awk '{ print $3 }' "/proc/$game_pid/stat")" != Z ]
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

# Waits for the start-up picture, takes screenshot $1 of it when a name is given, and closes it
# with a click; the picture's id is left in `picture`.
close_startup_picture() {
    picture=$(wait_new_window "" 20) || fail "the start-up picture did not appear"
    sleep 0.5
    [ -n "${1:-}" ] && shot "$1"
    click_middle "$picture"
    wait_gone "$picture" 5 || fail "the start-up picture did not close at a click"
}

# Waits for the setup dialog that follows the start-up picture and focuses it; its id is left
# in `setup`.
focus_setup_dialog() {
    setup=$(wait_new_window "$picture" 10) || fail "the setup dialog did not appear"
    sleep 0.5
    xdotool windowfocus "$setup" 2>/dev/null || true
}
