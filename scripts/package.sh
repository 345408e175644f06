#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a clean copy of the source tree into build-deb/ (or the folder
# given) with the distribution's own tools, then checks it with lintian. Installs debhelper,
# devscripts and lintian first when they are missing, as the other scripts do.
# Usage: scripts/package.sh [--no-deps] [--no-lintian] [--no-check] [OUT_DIR]
#   --no-deps     install nothing (the end-to-end test, which must not change the machine)
#   --no-lintian  build only
#   --no-check    skip the test suite that dh_auto_test runs (DEB_BUILD_OPTIONS=nocheck)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
deps=1
lint=1
check=1
out=""
for arg in "$@"; do
  case $arg in
    --no-deps) deps=0 ;;
    --no-lintian) lint=0 ;;
    --no-check) check=0 ;;
    -*) echo "package: unknown option $arg" >&2; exit 2 ;;
    *) out=$arg ;;
  esac
done
out=${out:-$source_dir/build-deb}
version=$(sed -n '1s/^quberon (\([^)]*\)).*/\1/p' "$source_dir/debian/changelog")
[ -n "$version" ] || { echo "package: debian/changelog names no version" >&2; exit 1; }

if [ "$deps" = 1 ]; then
  bash "$source_dir/scripts/install-deps.sh" --test
  missing=()
  for p in debhelper devscripts lintian dpkg-dev fakeroot; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "package: installing ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
fi
command -v dpkg-buildpackage >/dev/null || { echo "package: dpkg-buildpackage is missing (Debian package dpkg-dev)" >&2; exit 1; }

# A clean tree: the files git tracks (as they are in the working tree), or, outside git, the
# source without its build folders.
rm -rf "$out"
tree=$out/quberon-$version
mkdir -p "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' file; do [ -e "$source_dir/$file" ] && printf '%s\0' "$file"; done |
      tar -C "$source_dir" --null -T - -cf - | tar -C "$tree" -xf -
else
  tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$tree" -xf -
fi

options="parallel=$(nproc)"
[ "$check" = 1 ] || options="$options nocheck"
echo "package: building quberon $version in $out"
(cd "$tree" && DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -us -uc >"$out/build.log" 2>&1) ||
    { tail -40 "$out/build.log" >&2; echo "package: dpkg-buildpackage failed (the whole log: $out/build.log)" >&2; exit 1; }
deb=$(ls "$out"/quberon_"$version"_*.deb)
echo "package: $deb"

if [ "$lint" = 1 ]; then
  command -v lintian >/dev/null || { echo "package: lintian is missing" >&2; exit 1; }
  changes=$(ls "$out"/quberon_"$version"_*.changes)
  # Errors fail the build; warnings are shown, each fixed or overridden with its reason.
  lintian --info --fail-on error "$changes"
fi
