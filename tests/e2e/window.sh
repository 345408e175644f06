#!/usr/bin/env bash
# The program's one native window under Xvfb with openbox: exactly one X window through start-up,
# setup, the main window, a plan dialog and a message box, titled as the program, of class
# "quberon" and with its icon; keys reach the setup dialog and the main window without a click; dialogs lie over
# the game's picture in windowed and fullscreen mode (pixels of screenshots); a fullscreen round
# trip puts the window back where it was and is remembered, with a window manager or without;
# the close request ends the program at
# once during setup and asks the save question during play; a damaged settings file gives the
# defaults; a display smaller than the screen still shows all of it; a lost display ends the
# program with a message. Screenshots at scale 1 and 2 and in fullscreen at 1920x1080 and
# 3840x2160 go to $QUBERON_SHOTS when that is set.
# Usage: window.sh QUBERON_BINARY SOURCE_DIR
set -euo pipefail

# shellcheck source=lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
take_arguments window- "$@"

require_tools Xvfb xdotool xprop openbox python3 import convert

# The colour of root pixel ($1, $2) of a fresh screenshot, as "R,G,B".
root_pixel() {
    import -window root "$work/root.png"
    convert "$work/root.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

# The root position of game screen pixel ($2, $3) in window $1, as "X Y".
root_of_screen_pixel() {
    local x y w h ox oy s
    read -r x y w h <<<"$(window_box "$1")"
    read -r ox oy s <<<"$(screen_placement "$1")"
    echo $((x + ox + $2 * s + s / 2)) $((y + oy + $3 * s + s / 2))
}

# Fails unless the game has exactly one X window.
one_window() {
    local n
    n=$(game_windows | wc -l)
    [ "$n" -eq 1 ] || fail "$1: the game has $n X windows, not one"
}

# Fails unless game screen pixel ($2, $3) shows colour $4 on the display; $1 says where we are.
expect_screen_pixel() {
    local rx ry got
    read -r rx ry <<<"$(root_of_screen_pixel "$game_window" "$2" "$3")"
    got=$(root_pixel "$rx" "$ry")
    [ "$got" = "$4" ] || fail "$1: screen pixel $2,$3 (root $rx,$ry) is $got, not $4"
}

stop_display() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    game_pid="" wm_pid="" xvfb_pid=""
}

LIGHT_GREY=192,192,192
DESKTOP=0,128,128

# ---- 1. Play at the default scale: one window all along, keys without clicks, dialogs placed.
start_xvfb 131 139
start_window_manager
start_game
close_startup_picture scale2-01-startup
one_window "start-up"
[ "$(xdotool getwindowname "$game_window")" = Quberon ] || fail "the window is not titled Quberon before the main window"
xprop -id "$game_window" WM_CLASS | grep -q '"quberon"' || fail "the window class is not quberon: $(xprop -id "$game_window" WM_CLASS)"
xprop -id "$game_window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has not the program's icon"
read -r _ _ width height <<<"$(window_box "$game_window")"
[ "$width" -eq $((2 * SCREEN_W)) ] && [ "$height" -eq $((2 * SCREEN_H)) ] ||
    fail "the default scale on 1280x1024 is not 2 (window ${width}x$height)"

focus_setup_dialog
one_window "setup"
# The setup dialog is centred: its face in the middle, the desktop colour in a corner.
expect_screen_pixel "setup" $((SCREEN_W / 2)) $((SCREEN_H * 3 / 4)) "$LIGHT_GREY"
expect_screen_pixel "setup" 3 3 "$DESKTOP"
shot scale2-02-setup
xdotool type --delay 30 "Window Works"
xdotool key Return
wait_layer_gone DIALOG_SETUP 5 || fail "keys did not reach the setup dialog without a click"
[ "$(wait_title 'Quberon - \(Untitled\)' 5)" = "$game_window" ] || fail "the window did not take the main window's title"
sleep 1
one_window "main window"
shot scale2-03-main

xdotool key alt+p
sleep 0.4
xdotool key b
wait_layer BUSINESS_PLAN 5 || fail "keys did not reach the main window without a click"
sleep 0.5
one_window "business plan"
expect_screen_pixel "business plan" 182 200 "$LIGHT_GREY"
shot scale2-04-plan

# A click outside a modal dialog does nothing to the game behind it.
click_screen "$game_window" 5 25
sleep 0.3
[ "$(layer_open_count BUSINESS_PLAN)" -eq 1 ] || fail "a click outside the plan closed it"

# Fullscreen and back: the dialog stays over the centred picture, the window comes back in place.
read -r before_x before_y _ _ <<<"$(window_box "$game_window")"
xdotool key F11
sleep 1.5
read -r _ _ fw fh <<<"$(window_box "$game_window")"
[ "$fw" -eq 1280 ] && [ "$fh" -eq 1024 ] || fail "F11 did not fill the display (${fw}x$fh)"
expect_screen_pixel "fullscreen plan" 182 200 "$LIGHT_GREY"
[ "$(root_pixel 2 2)" = 0,0,0 ] || fail "fullscreen has no black bar at the top"
grep -qx fullscreen=1 "$work/config/quberon/settings" || fail "fullscreen was not remembered"
xdotool key F11
sleep 1.5
read -r after_x after_y _ _ <<<"$(window_box "$game_window")"
[ "$after_x" -eq "$before_x" ] && [ "$after_y" -eq "$before_y" ] ||
    fail "the window came back at $after_x,$after_y, not $before_x,$before_y"
grep -qx fullscreen=0 "$work/config/quberon/settings" || fail "windowed mode was not remembered"
xdotool key Return
wait_layer_gone BUSINESS_PLAN 5 || fail "Enter did not close the business plan"

# The close request during play asks the save question; Cancel keeps the game going.
python3 "$source_dir/tests/e2e/x11_close.py" "$game_window"
wait_layer Quberon 5 || fail "the close request did not ask the save question"
one_window "save question"
shot scale2-05-question
xdotool key Escape
wait_layer_gone Quberon 5 || fail "Escape did not cancel the save question"
sleep 1
game_running || fail "Cancel ended the game"
python3 "$source_dir/tests/e2e/x11_close.py" "$game_window"
wait_layer Quberon 5 || fail "the second close request did not ask"
xdotool key n
wait_ended 5 "No did not end the program"
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# ---- 2. The close request during setup ends the program at once; a damaged settings file.
printf 'scale=banana\n\x01\x02fullscreen=7\n' >"$work/config/quberon/settings"
start_game
close_startup_picture
read -r _ _ width _ <<<"$(window_box "$game_window")"
[ "$width" -eq $((2 * SCREEN_W)) ] || fail "a damaged settings file did not give the default scale"
focus_setup_dialog
python3 "$source_dir/tests/e2e/x11_close.py" "$game_window"
wait_ended 5 "the close request during setup did not end the program"
[ "$status" -eq 0 ] || fail "the program ended with status $status during setup"

# ---- 3. Scale 1 (Ctrl+Minus, remembered for the next start).
rm -f "$work/config/quberon/settings"
start_game
close_startup_picture
focus_setup_dialog
xdotool key ctrl+minus
sleep 0.5
read -r _ _ width height <<<"$(window_box "$game_window")"
[ "$width" -eq "$SCREEN_W" ] && [ "$height" -eq "$SCREEN_H" ] || fail "Ctrl+Minus did not give scale 1 (${width}x$height)"
grep -qx scale=1 "$work/config/quberon/settings" || fail "scale 1 was not remembered"
xdotool key Return
sleep 1.5
shot scale1-main
stop_display

# ---- 4. Fullscreen on displays of 1920x1080 and 3840x2160: letterboxed at the largest scale.
for size in 1920x1080 3840x2160; do
    start_xvfb 131 139 "$size"
    start_window_manager
    printf 'fullscreen=1\n' >"$work/config/quberon/settings"
    start_game
    close_startup_picture
    focus_setup_dialog
    expect_screen_pixel "setup at $size" $((SCREEN_W / 2)) $((SCREEN_H * 3 / 4)) "$LIGHT_GREY"
    xdotool key Return
    sleep 1.5
    read -r _ _ fw fh <<<"$(window_box "$game_window")"
    [ "${fw}x$fh" = "$size" ] || fail "fullscreen at $size is ${fw}x$fh"
    # Started fullscreen, it is the desktop's fullscreen, not a display-sized window in a frame.
    xprop -id "$game_window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN ||
        fail "started fullscreen at $size, the window manager was not asked for fullscreen"
    [ "$(root_pixel 2 2)" = 0,0,0 ] || fail "started fullscreen at $size, a title bar shows at the top"
    shot "fullscreen-$size"
    stop_display
done

# ---- 5. Without a window manager nobody carries out a fullscreen request: the window is laid
# over the display by hand, and put back where it was.
start_xvfb 131 139 1920x1080
rm -f "$work/config/quberon/settings"
start_game
close_startup_picture
focus_setup_dialog
read -r before_x before_y _ _ <<<"$(window_box "$game_window")"
xdotool key F11
sleep 1.5
read -r fx fy fw fh <<<"$(window_box "$game_window")"
[ "$fx $fy ${fw}x$fh" = "0 0 1920x1080" ] || fail "fullscreen without a window manager is ${fw}x$fh at $fx,$fy"
expect_screen_pixel "setup, fullscreen without a window manager" $((SCREEN_W / 2)) $((SCREEN_H * 3 / 4)) "$LIGHT_GREY"
xdotool key F11
sleep 1.5
read -r after_x after_y _ _ <<<"$(window_box "$game_window")"
[ "$after_x $after_y" = "$before_x $before_y" ] || fail "without a window manager the window came back at $after_x,$after_y"
stop_display

# ---- 6. A display smaller than the screen at scale 1: the whole screen shown, shrunk.
start_xvfb 131 139 480x320
start_window_manager
rm -f "$work/config/quberon/settings"
start_game
close_startup_picture
focus_setup_dialog
read -r _ _ width height <<<"$(window_box "$game_window")"
[ "$width" -le 480 ] && [ "$height" -le 320 ] || fail "on a 480x320 display the window is ${width}x$height"
shot small-display

# ---- 7. A lost display ends the program with a message on stderr.
kill "$xvfb_pid"
xvfb_pid=""
wait_ended 10 "the program did not end when its display went away"
[ -s "$work/game.log" ] && grep -qiv '^window:' "$work/game.log" || fail "no message when the display went away"
echo "lost display: status $status, $(grep -iv '^window:' "$work/game.log" | head -1)"

echo "PASS"
