#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and playing need, and with --test also those that
# testing needs, only the missing ones. Uses apt-get directly as root, through sudo otherwise.
# Safe to run any number of times. Where there is no apt-get (another distribution), it checks
# with pkg-config and the PATH instead and names what is missing.
set -euo pipefail
test_too=0
[ "${1:-}" = "--test" ] && test_too=1

# Debian packages, and what each brings that the check without apt-get looks for.
# On native Wayland, libdecor's cairo plugin draws the window's title bar (a Recommends of SDL's
# package, missing on minimal installs) and SDL opens its windows only with an EGL (Mesa's); the
# Wayland client and Xlib headers build the backend's shared-memory present and its questions to
# the X window manager.
play_packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libwayland-dev libx11-dev
               libdecor-0-plugin-1-cairo libegl1 libegl-mesa0 fonts-liberation2 fonts-wine xfonts-75dpi
               xfonts-100dpi flite)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev xvfb xdotool imagemagick x11-utils sox openbox python3
               desktop-file-utils appstream man-db clang libclang-rt-14-dev dpkg-dev debhelper weston i3-wm)
play_modules=(sdl2 SDL2_ttf wayland-client x11)
test_modules=(gtest gmock benchmark zlib)
play_commands=(c++ make cmake pkg-config flite)
test_commands=(Xvfb xdotool convert identify xprop sox openbox python3 desktop-file-validate appstreamcli man clang
               weston i3)
fonts=(/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf /usr/share/wine/fonts/sserife.fon /usr/share/fonts/X11/75dpi/timR12-ISO8859-1.pcf.gz)

packages=("${play_packages[@]}")
modules=("${play_modules[@]}")
commands=("${play_commands[@]}")
if [ "$test_too" = 1 ]; then
  packages+=("${test_packages[@]}")
  modules+=("${test_modules[@]}")
  commands+=("${test_commands[@]}")
fi

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  missing=()
  for c in "${commands[@]}"; do
    command -v "$c" >/dev/null || missing+=("the command $c")
  done
  if command -v pkg-config >/dev/null; then
    for m in "${modules[@]}"; do
      pkg-config --exists "$m" || missing+=("the library $m (pkg-config)")
    done
  fi
  for f in "${fonts[@]}"; do
    [ -f "$f" ] || missing+=("the font $f")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: no apt-get here, but everything needed is present"
    exit 0
  fi
  echo "install-deps: no apt-get here; install these with your system's packages:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: every package is already installed"
  exit 0
fi
echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
