#!/usr/bin/env bash
# The Debian package as a player gets it: scripts/package.sh builds it from a clean copy of the
# source with dpkg-buildpackage, `dpkg-deb -x` unpacks it into a scratch root (nothing is
# installed on the machine), the unpacked binary names its version, and started under Xvfb with
# openbox it finds its waves inside that root, through the path from the binary to its data, and
# reaches the setup dialog. Skipped where dpkg-buildpackage or debhelper is missing, and in a
# sanitizer build (the plain build's run builds the package once).
# Usage: package.sh QUBERON_BINARY SOURCE_DIR
set -euo pipefail

# shellcheck source=lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
take_arguments package- "$@"
list_work_on_fail=1

command -v dpkg-buildpackage >/dev/null || skip "dpkg-buildpackage is missing (Debian package dpkg-dev)"
[ -x /usr/bin/dh ] || skip "debhelper is missing"
grep -q '^QUBERON_SANITIZE:BOOL=ON' "$build_dir/CMakeCache.txt" 2>/dev/null && skip "a sanitizer build: the plain build's run builds the package"
require_tools Xvfb openbox xdotool xprop dpkg-deb

bash "$source_dir/scripts/package.sh" --no-deps --no-lintian --no-check "$work/deb" >"$work/package.log" 2>&1 ||
    fail "the package did not build: $(tail -20 "$work/package.log")"
version=$(sed -n '1s/^quberon (\([^)]*\)).*/\1/p' "$source_dir/debian/changelog")
deb=$(ls "$work"/deb/quberon_"$version"_*.deb) || fail "no quberon_$version package was built"

# What the package holds: the games policy's places, the waves with the game.
dpkg-deb -c "$deb" >"$work/contents"
for path in ./usr/games/quberon ./usr/share/applications/org.quberon.Quberon.desktop \
            ./usr/share/metainfo/org.quberon.Quberon.metainfo.xml ./usr/share/man/man6/quberon.6.gz \
            ./usr/share/doc/quberon/copyright ./usr/share/icons/hicolor/48x48/apps/org.quberon.Quberon.png; do
    grep -q " $path\$" "$work/contents" || fail "the package lacks $path"
done
grep -q ' ./usr/share/games/quberon/.*\.wav$' "$work/contents" || fail "the package has no waves in /usr/share/games/quberon"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
for font in fonts-wine fonts-liberation2; do
    dpkg-deb -f "$deb" Depends | grep -q "$font" || fail "the package does not depend on $font"
done
# Debian lets no package depend on an X font package: the bitmap serif is recommended, with
# Liberation Serif as the game's fallback.
dpkg-deb -f "$deb" Recommends | grep -q xfonts-75dpi || fail "the package does not recommend xfonts-75dpi"

root=$work/root
dpkg-deb -x "$deb" "$root"
binary=$root/usr/games/quberon
first=$("$binary" --version | head -1)
[ "$first" = "quberon $version" ] || fail "--version said: $first"

start_xvfb
start_window_manager
start_game
close_startup_picture 01-startup
focus_setup_dialog
shot 02-setup
grep -q 'no wave files' "$work/game.log" && fail "the unpacked game did not find its waves in $root/usr/share/games/quberon"
kill "$game_pid"
game_pid=""
echo "the package's game reached setup from $root"
