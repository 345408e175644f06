#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game (installing missing packages first) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
echo "play: building into build/"
# Playing needs neither GoogleTest nor Benchmark; a machine that has GoogleTest keeps the tests
# configured, so the same build/ serves scripts/test.sh.
tests=OFF
pkg-config --exists gtest gmock 2>/dev/null && tests=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUBERON_TESTS=$tests >/dev/null
cmake --build build -j"$(nproc)" --target quberon
echo "play: starting build/bin/quberon"
exec build/bin/quberon
