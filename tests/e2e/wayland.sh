#!/usr/bin/env bash
# The real binary on native Wayland: weston nested in Xvfb (its X11 backend, pixman, no Xwayland,
# so the game cannot fall back to X11), driven through the Xvfb with xdotool. The window shows
# the start-up picture (through buffers shared with the compositor), takes the setup's keys, shows
# the main window, goes fullscreen at the largest whole scale with black bars and back, keeps its
# application id and title, and its close button asks the save question. Without a window to show
# the game in, the program ends with one line on stderr and an error. Skipped with a
# message where weston is not installed (scripts/install-deps.sh --test installs it).
# Usage: wayland.sh QUBERON_BINARY SOURCE_DIR
set -euo pipefail

# shellcheck source=lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
take_arguments wayland- "$@"

skip_without weston
[ -n "$(find /usr/lib -name x11-backend.so -path '*weston*' 2>/dev/null | head -1)" ] ||
    skip "weston has no X11 backend here"
require_tools Xvfb xdotool import convert

OUTPUT_W=1920
OUTPUT_H=1080
BACKGROUND=32,64,96  # weston's background, set below

weston_pid=""
stop_weston() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    game_pid="" weston_pid=""
}
trap 'stop_weston; cleanup' EXIT

# The X screen is larger than weston's output window (at its top left), so that the pointer can
# leave it and come back: weston follows the pointer only once it has entered its window.
start_xvfb 131 139 "$((OUTPUT_W + 80))x$((OUTPUT_H + 80))"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No panel (nothing to click by mistake), a plain background, no screen lock.
cat >"$work/weston.ini" <<EOF
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff204060
locking=false
EOF
socket=quberon-e2e
weston --backend=x11-backend.so --use-pixman --socket="$socket" --width=$OUTPUT_W --height=$OUTPUT_H \
    --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 $(($(generous 20) * 10))); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { sed 's/^/  weston: /' "$work/weston.log" >&2; fail "weston ended"; }
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not open its socket"
sleep 1  # its shell draws the background

# The game on the compositor alone: no DISPLAY, so that nothing reaches the X server directly.
# WAYLAND_DEBUG shows the requests it makes (its application id and title).
start_wayland_game() {
    cd "$work"
    rm -rf "$work/data"
    mkdir -p "$work/config" "$work/data"
    env -u DISPLAY WAYLAND_DISPLAY="$socket" SDL_VIDEODRIVER=wayland XDG_CONFIG_HOME="$work/config" \
        XDG_DATA_HOME="$work/data" QUBERON_TRACE=windows SDL_AUDIODRIVER=dummy WAYLAND_DEBUG=client \
        "$@" "$binary" >"$work/game.log" 2>&1 &
    game_pid=$!
}

# The root colour of pixel ($1, $2) of screenshot $3.
pixel_of() {
    convert "$3" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

# The box "W H X Y" of the pixels of colour $2 in screenshot $1.
box_of_colour() {
    convert "$1" -fill white +opaque "rgb($2)" -fill black -opaque "rgb($2)" -negate -trim \
        -format '%w %h %X %Y' info: | tr -d '+'
}

# Takes screenshot $1 and fails unless the game's teal desktop fills a box of the screen's shape at
# a whole scale: leaves the box in `ox oy scale`.
find_screen() {
    import -window root "$work/$1.png"
    local w h x y
    read -r w h x y <<<"$(box_of_colour "$work/$1.png" 0,128,128)"
    scale=$((w / SCREEN_W))
    [ "$scale" -ge 1 ] && [ "$w" -eq $((SCREEN_W * scale)) ] && [ "$h" -eq $((SCREEN_H * scale)) ] ||
        fail "$1: the game's picture is ${w}x$h at $x,$y, not the screen at a whole scale"
    ox=$x oy=$y
}

# Moves the pointer out of the compositor's window, in again to root ($1, $2), and clicks.
click_root() {
    xdotool mousemove $((OUTPUT_W + 40)) $((OUTPUT_H + 40))
    sleep 0.3
    xdotool mousemove $(($1 - 5)) $(($2 - 5))
    sleep 0.3
    xdotool mousemove "$1" "$2"
    sleep 0.3
    xdotool click 1
}

# ---- 1. Start-up, setup and the main window, at the default scale.
start_wayland_game
wait_layer DIALOG_STARTUP 20 || fail "the start-up picture did not appear"
sleep 1
find_screen startup
shot 01-startup
[ "$scale" -eq 2 ] || fail "the default scale on a ${OUTPUT_W}x$OUTPUT_H output is $scale, not 2"
grep -q 'set_app_id("quberon")' "$work/game.log" || fail "the window's application id is not quberon"
grep -q 'set_title("Quberon")' "$work/game.log" || fail "the window is not titled Quberon"
grep -q 'wl_shm_pool@[0-9]*\.create_buffer' "$work/game.log" ||
    fail "the picture does not go through shared memory"
windowed_x=$ox windowed_y=$oy
click_root $((ox + SCREEN_W * scale / 2)) $((oy + SCREEN_H * scale / 2))
wait_layer_gone DIALOG_STARTUP 5 || fail "the start-up picture did not close at a click"
focus_setup_dialog
find_screen setup
shot 02-setup

# Fullscreen and back with the setup open: centred at the largest whole scale with black bars,
# then the window as it was.
xdotool key F11
sleep 1.5
find_screen setup-fullscreen
shot 03-setup-fullscreen
[ "$scale" -eq 3 ] && [ "$ox" -eq $(((OUTPUT_W - SCREEN_W * 3) / 2)) ] && [ "$oy" -eq $(((OUTPUT_H - SCREEN_H * 3) / 2)) ] ||
    fail "fullscreen shows the screen at scale $scale at $ox,$oy, not centred at scale 3"
[ "$(pixel_of 2 2 "$work/setup-fullscreen.png")" = 0,0,0 ] || fail "fullscreen has no black bar at the top left"
grep -qx fullscreen=1 "$work/config/quberon/settings" || fail "fullscreen was not remembered"
xdotool key F11
sleep 1.5
find_screen setup-windowed
[ "$scale" -eq 2 ] || fail "back from fullscreen the scale is $scale, not 2"
[ "$(pixel_of 2 2 "$work/setup-windowed.png")" = "$BACKGROUND" ] || fail "back from fullscreen, the desktop's corner is not its background"
grep -qx fullscreen=0 "$work/config/quberon/settings" || fail "windowed mode was not remembered"

found_paused "Wayland Works"
sleep 1.5
grep -q 'set_title("Quberon - (Untitled)")' "$work/game.log" || fail "the window does not take the main window's title"
import -window root "$work/main.png"
shot 04-main
# The menu bar's white and the sky's cyan where the screen found above puts them.
[ "$(pixel_of $((ox + 500 * scale)) $((oy + 8 * scale)) "$work/main.png")" = 255,255,255 ] ||
    fail "the main window's menu bar is not where the screen lies"
[ "$(pixel_of $((ox + 480 * scale)) $((oy + 120 * scale)) "$work/main.png")" = 0,255,255 ] ||
    fail "the main window's sky is not where the screen lies"

# ---- 2. The close button asks the save question; No ends the program.
# The title bar lies above the picture, its close button at the right. Weston places a new window
# anywhere on the output, its title bar above the top at times: the window is moved down first
# (Super and a drag, weston's own move).
if [ "$oy" -lt 40 ]; then
    xdotool mousemove $((ox + 100)) $((oy + 100))
    sleep 0.3
    xdotool keydown super mousedown 1
    for step in 1 2 3 4 5; do xdotool mousemove $((ox + 100)) $((oy + 100 + 40 * step)); sleep 0.1; done
    xdotool mouseup 1 keyup super
    sleep 1
    import -window root "$work/moved.png"
    read -r _ _ ox oy <<<"$(box_of_colour "$work/moved.png" 255,255,255)"  # the menu bar's white
    [ "$oy" -ge 40 ] || fail "the window could not be moved down (its top at $oy)"
fi
click_root $((ox + SCREEN_W * scale - 16)) $((oy - 12))
answer_no
wait_ended 10 "No to the save question did not end the program"
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# ---- 3. No window to show the game in (SDL's EGL, which its Wayland windows need, made to fail):
# one line on stderr and an error exit, never a silent idle process.
start_wayland_game SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so.1
wait_ended 20 "without a window to show the game in, the program did not end"
[ "$status" -ne 0 ] || fail "without a window to show the game in, the program ended with status 0"
grep -v '^\[' "$work/game.log" | grep -v '^ ' | grep -v '^window: ' >"$work/stderr" || true
[ "$(wc -l <"$work/stderr")" -eq 1 ] && grep -q '^quberon: cannot ' "$work/stderr" ||
    fail "without a window to show the game in, stderr was not one line saying so: $(cat "$work/stderr")"
echo "wayland: the start-up, setup, main window, fullscreen and the save question on weston"
