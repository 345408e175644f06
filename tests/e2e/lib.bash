# What the end-to-end scripts share: a private Xvfb display, the game started in a scratch folder,
# and the xdotool steps that find, wait for and click its windows. Sourced, never run: its name
# does not end in .sh, so it is not a test of its own.
# A script sets `binary`, `work` and `shots` (and may set `shot_prefix` and `list_work_on_fail`)
# before it calls anything here; `game_pid` and `xvfb_pid` are kept here.
#
# Every wait is for a condition, polled, up to `e2e_timeout` seconds: generous enough for a
# sanitizer build on a loaded two-core machine, while a passing run never waits that long.

xvfb_pid=""
game_pid=""
shot_prefix=${shot_prefix:-}
list_work_on_fail=${list_work_on_fail:-0}
e2e_timeout=${QUBERON_E2E_TIMEOUT:-120}

cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
    # What the screen held and what the game was doing, for a failure that cannot be rerun.
    if [ -n "${DISPLAY:-}" ] && command -v xwininfo >/dev/null; then
        echo "  x: display $DISPLAY, screen $(xdotool getdisplaygeometry 2>&1)" >&2
        xwininfo -root -tree 2>&1 | sed -n '1,30s/^/  x: /p' >&2 || true
    fi
    if [ -n "$game_pid" ] && [ -r "/proc/$game_pid/stat" ]; then
        echo "  game process: $(awk '{ print "state " $3 ", " $14 + $15 " ticks of CPU" }' "/proc/$game_pid/stat")," \
             "waiting in $(cat "/proc/$game_pid/wchan" 2>/dev/null || echo '?')" >&2
    fi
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

# Runs the command given after the limit until it succeeds, polling every 0.1 s; fails (returns 1)
# once $1 seconds have passed without success.
wait_until() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Starts Xvfb on a display it picks itself (-displayfd: no race for a free number with other
# servers) and waits until it answers. The screen's height is particular to this script's process,
# so that a server answering on the display that is not ours is told and another display taken.
# Arguments are accepted for older callers and ignored.
start_xvfb() {
    local attempt height=$((960 + $$ % 64))
    for attempt in 1 2 3 4 5; do
        : >"$work/display"
        Xvfb -displayfd 3 -screen 0 "1280x${height}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        wait_until "$e2e_timeout" grep -qx '[0-9][0-9]*' "$work/display" || fail "Xvfb did not report its display"
        export DISPLAY=":$(head -1 "$work/display")"
        wait_until "$e2e_timeout" xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"
        [ "$(xdotool getdisplaygeometry 2>/dev/null)" = "1280 $height" ] && return 0
        echo "display $DISPLAY (attempt $attempt) is answered by another server; taking another" >&2
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    done
    fail "no display of our own after five attempts"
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
    # Its own data and settings folders: nothing from the user's or another run's files.
    XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy \
        "$binary" >"$work/game.log" 2>&1 &
    game_pid=$!
}

# Whether the game still runs (a process that ended stays a zombie until it is waited for).
game_running() {
    [ -r "/proc/$game_pid/stat" ] && [ "$(awk '{ print $3 }' "/proc/$game_pid/stat")" != Z ]
}

game_ended() { ! game_running; }

# Waits for the game to end; its exit status is left in `game_status`.
wait_game_exit() {
    wait_until "${1:-$e2e_timeout}" game_ended || return 1
    set +e
    wait "$game_pid"
    game_status=$?
    set -e
    game_pid=""
}

# Visible windows of the game, one id a line.
game_windows() {
    xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null || true
}

# The first visible game window not among those in $1, if there is one.
new_window() {
    local w
    for w in $(game_windows); do
        if ! grep -qx "$w" <<<"$1"; then echo "$w"; return 0; fi
    done
    return 1
}

# Waits up to $2 seconds (default e2e_timeout) for a visible game window other than those in $1;
# prints its id.
wait_new_window() {
    local known=$1 limit=${2:-$e2e_timeout} deadline w
    deadline=$((SECONDS + limit))
    while [ "$SECONDS" -lt "$deadline" ]; do
        game_running || fail "the game ended early"
        if w=$(new_window "$known"); then echo "$w"; return 0; fi
        sleep 0.1
    done
    return 1
}

window_gone() { ! game_windows | grep -qx "$1"; }

# Waits up to $2 seconds (default e2e_timeout) for window $1 to disappear.
wait_gone() {
    wait_until "${2:-$e2e_timeout}" window_gone "$1"
}

# Waits up to $2 seconds (default e2e_timeout) for a visible window whose whole title matches the
# pattern $1; prints its id.
wait_title() {
    local pattern=$1 limit=${2:-$e2e_timeout} deadline w
    deadline=$((SECONDS + limit))
    while [ "$SECONDS" -lt "$deadline" ]; do
        game_running || fail "the game ended early"
        w=$(xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -1 || true)
        if [ -n "$w" ]; then echo "$w"; return 0; fi
        sleep 0.1
    done
    return 1
}

# A digest of what window $1 shows now (that of nothing while it cannot be read). `import` is
# given 10 seconds: it can block on a window that goes away while it reads.
window_picture() {
    timeout 10 import -window "$1" -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

# Whether window $1 shows more than one colour: it has been painted.
window_painted() {
    local colours
    colours=$(timeout 10 import -window "$1" -format '%k' info:- 2>/dev/null || echo 0)
    [ "${colours:-0}" -gt 1 ]
}

# Waits until window $1 has been painted.
wait_painted() {
    wait_until "${2:-$e2e_timeout}" window_painted "$1"
}

picture_differs() { [ "$(window_picture "$1")" != "$2" ]; }

# Waits until window $1 shows something other than the picture digest $2.
wait_changed() {
    wait_until "${3:-$e2e_timeout}" picture_differs "$1" "$2"
}

has_focus() {
    xdotool windowfocus "$1" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Gives window $1 the keyboard focus and waits until it has it.
focus_window() {
    wait_until "${2:-$e2e_timeout}" has_focus "$1"
}

file_ready() { [ -f "$1" ] && { [ -z "${2:-}" ] || [ "$(stat -c %s "$1")" -eq "$2" ]; }; }

# Waits until file $1 exists, at $2 bytes when a size is given.
wait_file() {
    wait_until "${3:-$e2e_timeout}" file_ready "$1" "${2:-}"
}

# Clicks at the middle of window $1.
click_middle() {
    local geometry width height
    geometry=$(xdotool getwindowgeometry --shell "$1")
    width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    xdotool mousemove --window "$1" $((width / 2)) $((height / 2)) click 1
}

# Waits for the start-up picture, takes screenshot $1 of it once painted when a name is given, and
# closes it with a click; the picture's id is left in `picture`.
close_startup_picture() {
    picture=$(wait_new_window "") || fail "the start-up picture did not appear"
    wait_painted "$picture" || fail "the start-up picture was never painted"
    [ -n "${1:-}" ] && shot "$1"
    click_middle "$picture"
    wait_gone "$picture" || fail "the start-up picture did not close at a click"
}

# Waits for the setup dialog that follows the start-up picture, painted, and focuses it; its id is
# left in `setup`.
focus_setup_dialog() {
    setup=$(wait_new_window "$picture") || fail "the setup dialog did not appear"
    wait_painted "$setup" || fail "the setup dialog was never painted"
    focus_window "$setup" || fail "the setup dialog did not take the focus"
}
