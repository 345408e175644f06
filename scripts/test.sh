#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test twice: a normal build in build/, each fuzz target for a
# short while in build-fuzz/, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/, so the run ends with the test runner's summary.
# Installs missing packages first. Tests needing a display run on the headless backend or under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
jobs=$(nproc)
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

echo "test: normal build in build/"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUBERON_TESTS=ON -DQUBERON_BENCHMARKS=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# A bounded run of every fuzz target (libFuzzer needs clang; without it the replay programs of
# the suites above have run the seed corpora already).
if command -v clang++ >/dev/null 2>&1; then
  echo "test: fuzz targets in build-fuzz/, 20 s each"
  bash scripts/fuzz.sh 20
fi

echo "test: sanitizer build in build-asan/"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUBERON_SANITIZE=ON -DQUBERON_TESTS=ON -DQUBERON_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j"$jobs")
