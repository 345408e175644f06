#!/usr/bin/env bash
# The program as a desktop user gets it: `cmake --install` into a scratch prefix puts every piece
# in its place, the desktop entry and the metainfo validate, the manual page renders, --version
# names the version, and the installed binary started from an unrelated directory with the
# desktop option plays its waves (the SDL disk audio driver records what it plays), draws its
# text, and saves the game in $XDG_DATA_HOME/quberon, which it also takes when started in a
# directory it cannot write to; a sound device that will not open is told in one quiet line, and
# --mute keeps the start silent. With the waves gone it says so once and plays the voice-note
# tunes instead. Screenshots go to $QUBERON_SHOTS when that is set.
# Usage: install.sh QUBERON_BINARY SOURCE_DIR
set -euo pipefail

# shellcheck source=lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
take_arguments install- "$@"
list_work_on_fail=1

require_tools cmake Xvfb openbox xdotool xprop python3 identify desktop-file-validate appstreamcli man
[ -f "$build_dir/CMakeCache.txt" ] || fail "$build_dir is not the build directory of $binary"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
[ -n "$version" ] || fail "the build has no project version"

prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"
app=org.quberon.Quberon
installed=$prefix/bin/quberon
waves=$prefix/share/quberon

# Every piece where the desktop looks for it.
[ -x "$installed" ] || fail "the binary is not installed"
built_waves=$(find "$build_dir/bin" -maxdepth 1 -name '*.wav' | wc -l)
[ "$built_waves" -gt 0 ] && [ "$(find "$waves" -name '*.wav' | wc -l)" -eq "$built_waves" ] ||
    fail "the $built_waves waves of the build are not in $waves"
[ -f "$prefix/share/man/man6/quberon.6" ] || fail "the manual page is not installed"
[ -f "$prefix/share/doc/quberon/LICENSE" ] || fail "the licence is not installed"
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$app.png
    [ -f "$icon" ] || fail "no $size px icon"
    [ "$(identify -format '%m %w %h %A' "$icon")" = "PNG $size $size True" ] ||
        fail "the $size px icon is not a $size x $size PNG with transparency"
done

# The validators the desktop's tools use.
desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop-file-validate rejects the entry"
grep -qx 'Exec=quberon --desktop' "$prefix/share/applications/$app.desktop" || fail "the entry does not pass --desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" >"$work/appstream.log" ||
    fail "appstreamcli rejects the metainfo: $(cat "$work/appstream.log")"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app.metainfo.xml" ||
    fail "the metainfo does not name release $version"

# The manual page renders without a warning and tells the options.
MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/quberon.6" >"$work/man.txt" 2>"$work/man.err" ||
    fail "man -l failed: $(cat "$work/man.err")"
[ ! -s "$work/man.err" ] || fail "the manual page has warnings: $(cat "$work/man.err")"
for option in --fullscreen --windowed --scale --mute --desktop --help --version XDG_DATA_HOME; do
    grep -q -- "$option" "$work/man.txt" || fail "the manual page does not tell $option"
done

# --version from anywhere; a wrong option is a usage error.
elsewhere=$work/elsewhere
mkdir -p "$elsewhere"
cd "$elsewhere"
[ "$("$installed" --version | head -1)" = "quberon $version" ] || fail "--version does not print quberon $version"
set +e
"$installed" --no-such-option >/dev/null 2>"$work/usage.err"
status=$?
set -e
[ "$status" -eq 2 ] || fail "an unknown option ends with status $status, not 2"
grep -q '^Usage: quberon' "$work/usage.err" || fail "an unknown option does not print the help on stderr"

# The installed game started in directory $2 with the options after it, recording what it plays
# into $1 (through the audio driver $driver when that is set). The settings and the data home are
# scratch directories; the program tells its inner windows (lib.bash follows them).
start_installed() {
    local sound=$1 directory=$2
    shift 2
    cd "$directory"
    env XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER="${driver:-disk}" \
        SDL_DISKAUDIOFILE="$sound" QUBERON_TRACE=windows "$installed" "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
}

# How much of the recording $1, over two seconds once it stops being silent, sits on its two
# commonest sound levels, in percent: the voice-note driver's square wave lives on two levels,
# the theme's wave on thousands.
square_share() {
    python3 - "$1" <<'EOF'
import array, collections, sys
samples = array.array("h")
samples.frombytes(open(sys.argv[1], "rb").read())
start = next((i for i, s in enumerate(samples) if s != 0), len(samples))
sounding = [s for s in samples[start:start + 2 * 44100 * 2] if s != 0]
levels = collections.Counter(sounding).most_common(2)
print(100 * sum(n for _, n in levels) // max(1, len(sounding)))
EOF
}

# "Save As ...", the sixth item of the File menu: the name $1 typed into the
# dialog's name box in place of what it holds, screenshot $2 of the dialog, and the title naming
# the file.
save_as() {
    local name=$1
    sleep 0.3
    xdotool key alt+f
    sleep 0.4
    xdotool key Down Down Down Down Down Return
    wait_layer FILESAVE 10 || fail "\"Save As ...\" did not open the save dialog"
    sleep 0.5
    shot "$2"
    xdotool key End
    for _ in $(seq 1 12); do xdotool key BackSpace; done
    xdotool type --delay 30 "$name"
    sleep 0.2
    xdotool key Return
    wait_layer_gone FILESAVE 5 || fail "the save dialog did not close"
    wait_title "Quberon - $name\\.QUB" 10 >/dev/null || fail "the title does not name $name.QUB"
}

# Stops the game that runs and waits for its end; killed outright, since a polite request would
# be met by the save question.
stop_game() {
    kill -KILL "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}

start_xvfb 91 199
start_window_manager
start_game_at=$(date +%s)
start_installed "$work/sound.raw" "$elsewhere" --desktop
window=$(wait_game_window 20) || fail "the game's window did not appear"
sleep 3  # the theme plays under the start-up picture
shot 01-startup
[ "$(xprop -id "$window" WM_CLASS)" = 'WM_CLASS(STRING) = "quberon", "quberon"' ] ||
    fail "the window class is not the desktop entry's StartupWMClass: $(xprop -id "$window" WM_CLASS)"
close_startup_picture
share=$(square_share "$work/sound.raw")
echo "the theme under the start-up picture: $share % on its two commonest levels"
[ -s "$work/sound.raw" ] && [ "$share" -lt 20 ] || fail "the theme's wave did not play ($share % on two levels)"

# The setup dialog has its text, then a company is saved: the save lands in the data home.
focus_setup_dialog
shot 02-setup
xdotool type --delay 30 "Desktop Ltd"
xdotool key Return
wait_layer_gone DIALOG_SETUP 5 || fail "Enter did not close the setup dialog"
main_window=$(wait_title 'Quberon - \(Untitled\)' 10) || fail "the untitled main window did not appear"
sleep 1
shot 03-main-window
save_as desktop 04-save-dialog
save=$work/data/quberon/desktop.QUB
[ -f "$save" ] || fail "the save is not in \$XDG_DATA_HOME/quberon"
[ "$(stat -c %s "$save")" -eq 3640 ] || fail "the save is not 3640 bytes"
[ -z "$(ls -A "$elsewhere")" ] || fail "the game wrote into the directory it was started from"
stop_game
grep -q "quberon: no wave files" "$work/game.log" && fail "the installed waves were not found"
grep -q "cannot open the font" "$work/game.log" && fail "the fonts were not found"
grep -q "ALSA lib" "$work/game.log" && fail "the ALSA library printed on the terminal"

# Started from a terminal in a directory that takes no files (/proc, even for root), the game
# makes its data home and works there. Its ALSA device does not exist: one line says the sound is
# off, and the ALSA library's own messages stay off the terminal.
rm -r "$work/data"
driver=alsa AUDIODEV=hw:99 start_installed /dev/null /proc
wait_game_window 20 >/dev/null || fail "the game's window did not appear when started in /proc"
[ "$(readlink "/proc/$game_pid/cwd")" = "$work/data/quberon" ] ||
    fail "started in /proc, the game does not work in its data home but in $(readlink "/proc/$game_pid/cwd")"
# The device is opened for the theme, after the first frame: a slow machine may say it later.
for _ in $(seq 1 $(($(generous 10) * 10))); do
    grep -q "quberon: sound is off" "$work/game.log" && break
    sleep 0.1
done
sleep 1
stop_game
[ "$(grep -c "quberon: sound is off" "$work/game.log")" -eq 1 ] || fail "no single line says the sound is off"
grep -q "ALSA lib" "$work/game.log" && fail "the ALSA library printed on the terminal"

# Without the waves (and none where the build would look either), one line says so and the
# effects fall back to the voice-note tunes.
if [ -d "$(sed -n 's/^#define QUBERON_INSTALL_DATA_DIR "\(.*\)"$/\1/p' "$build_dir/config/quberon_config.h")" ]; then
    echo "the configured data directory holds waves on this machine: the fallback is not checked"
else
    rm -r "$waves"
    start_installed "$work/fallback.raw" "$elsewhere" --desktop
    wait_game_window 20 >/dev/null || fail "the game's window did not appear without the waves"
    sleep 3
    stop_game
    [ "$(grep -c "quberon: no wave files" "$work/game.log")" -eq 1 ] || fail "the missing waves were not told in one line"
    share=$(square_share "$work/fallback.raw")
    echo "the theme without its wave: $share % on its two commonest levels"
    [ "$share" -gt 30 ] || fail "the voice-note tune did not play ($share % on two levels)"
fi
# With --mute the start is silent: the recording holds no sound at all.
start_installed "$work/muted.raw" "$elsewhere" --desktop --mute
wait_game_window 20 >/dev/null || fail "the game's window did not appear with --mute"
sleep 2
stop_game
sounding=$(python3 -c 'import array, sys; a = array.array("h"); a.frombytes(open(sys.argv[1], "rb").read()); print(sum(1 for s in a if s))' "$work/muted.raw" 2>/dev/null || echo 0)
[ "$sounding" -eq 0 ] || fail "--mute let $sounding samples sound"

echo "PASS ($(($(date +%s) - start_game_at)) s)"
