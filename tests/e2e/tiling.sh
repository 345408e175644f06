#!/usr/bin/env bash
# The real binary under a tiling window manager (i3 on Xvfb, the game's window tiled, not floating;
# i3 draws no frame of its own and sets no _NET_FRAME_EXTENTS): start-up, setup, the main window,
# F11 into fullscreen (the window manager's own, remembered once it took effect) and out, a tile
# made narrower and wider, and the close request's save question. After every size change the
# picture is drawn anew, centred at the largest whole scale that fits (at most the chosen one while
# windowed) with black around it and nothing else: no piece of an earlier picture. Skipped with a
# message where i3 is not installed (scripts/install-deps.sh --test installs it).
# Usage: tiling.sh QUBERON_BINARY SOURCE_DIR
set -euo pipefail

# shellcheck source=lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
take_arguments tiling- "$@"

skip_without i3
require_tools Xvfb xdotool xprop import convert display python3 i3-msg

other_pid=""
trap 'if [ -n "$other_pid" ]; then kill "$other_pid" 2>/dev/null || true; fi; cleanup' EXIT

start_xvfb 131 139 1920x1080
# The game's window has a fixed size, which i3 floats unless told to tile it.
cat >"$work/i3.config" <<'EOF'
# i3 config file (v4)
font pango:monospace 8
focus_follows_mouse no
for_window [class="quberon"] floating disable
EOF
i3 -c "$work/i3.config" >"$work/i3.log" 2>&1 &
wm_pid=$!
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "i3 did not start"

# Window $1's inside as "X Y WIDTH HEIGHT" in root coordinates, as the X server has them.
inside_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print x, y, w, h }'
}

# Fails unless window $1's inside shows, in screenshot $2, the screen at scale $3 centred with
# nothing but black around it (the box of every pixel that is not black is the screen's, at the
# centre). The screen must show colour at its edges (the start-up picture and setup do: the teal
# desktop).
expect_centred() {
    local x y w h bw bh bx by
    read -r x y w h <<<"$(inside_of "$1")"
    import -window root "$work/$2.png"
    shot "$2"
    read -r bw bh bx by <<<"$(convert "$work/$2.png" -crop "${w}x$h+$x+$y" +repage -trim -format '%w %h %X %Y' info: | tr -d '+')"
    [ "$bw" -eq $((SCREEN_W * $3)) ] && [ "$bh" -eq $((SCREEN_H * $3)) ] ||
        fail "$2: in a window of ${w}x$h the picture and what is around it make ${bw}x$bh, not the screen at scale $3"
    [ "$bx" -eq $(((w - bw) / 2)) ] && [ "$by" -eq $(((h - bh) / 2)) ] ||
        fail "$2: the picture lies at $bx,$by in a window of ${w}x$h, not in its centre"
}

is_fullscreen() { xprop -id "$game_window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }

# ---- Start-up and setup in a tile of the whole screen: the chosen scale (2 on 1920x1080), centred.
start_game
game_window=$(wait_game_window 20) || fail "the game's window did not appear"
wait_layer DIALOG_STARTUP 20 || fail "the start-up picture did not appear"
sleep 1
read -r _ _ tile_w tile_h <<<"$(inside_of "$game_window")"
[ "$tile_w" -gt 1800 ] && [ "$tile_h" -gt 1000 ] || fail "the game's window is not tiled over the screen (${tile_w}x$tile_h)"
expect_centred "$game_window" 01-startup-tiled 2
xdotool mousemove --window "$game_window" $((tile_w / 2)) $((tile_h / 2)) click 1
wait_layer_gone DIALOG_STARTUP 5 || fail "the start-up picture did not close at a click"
focus_setup_dialog
expect_centred "$game_window" 02-setup-tiled 2

# ---- F11 in and out: the window manager's fullscreen at scale 3, remembered; back in the tile.
xdotool key F11
sleep 1.5
is_fullscreen || fail "F11 did not ask i3 for fullscreen"
read -r _ _ w h <<<"$(inside_of "$game_window")"
[ "${w}x$h" = 1920x1080 ] || fail "fullscreen under i3 is ${w}x$h"
expect_centred "$game_window" 03-setup-fullscreen 3
grep -qx fullscreen=1 "$work/config/quberon/settings" || fail "fullscreen was not remembered"
xdotool key F11
sleep 1.5
is_fullscreen && fail "the second F11 did not leave fullscreen"
expect_centred "$game_window" 04-setup-back-in-tile 2
grep -qx fullscreen=0 "$work/config/quberon/settings" || fail "leaving fullscreen was not remembered"

# ---- The tile resized: another window takes half the screen (scale 1 fits), then the game's
# tile grows again (scale 2 fits).
display -size 300x200 xc:white &
other_pid=$!
sleep 1.5
read -r _ _ w h <<<"$(inside_of "$game_window")"
[ "$w" -lt 1000 ] || fail "the game's tile did not get narrower (${w}x$h)"
expect_centred "$game_window" 05-setup-half-tile 1
i3-msg '[class="quberon"] focus' >/dev/null
i3-msg 'resize grow width 300 px or 15 ppt' >/dev/null
sleep 1.5
read -r _ _ w h <<<"$(inside_of "$game_window")"
[ "$w" -ge 1100 ] || fail "the game's tile did not grow (${w}x$h)"
expect_centred "$game_window" 06-setup-grown-tile 2
kill "$other_pid"
wait "$other_pid" 2>/dev/null || true
other_pid=""
sleep 1
expect_centred "$game_window" 07-setup-whole-tile 2

# ---- The main window, fullscreen in and out, and the close request's save question.
found_paused "Tiled Works"
sleep 1
shot 08-main
xdotool key F11
sleep 1.5
is_fullscreen || fail "F11 in the main window did not ask i3 for fullscreen"
shot 09-main-fullscreen
xdotool key F11
sleep 1.5
is_fullscreen && fail "the second F11 in the main window did not leave fullscreen"
shot 10-main-back
python3 "$source_dir/tests/e2e/x11_close.py" "$game_window"
answer_no
wait_ended 10 "No to the save question did not end the program"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "tiling: start-up, setup, fullscreen in and out, tile resizes and the save question under i3"
