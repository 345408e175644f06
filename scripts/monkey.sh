#!/usr/bin/env bash
# Plays the whole program headless with the seeded monkey for any length and seed:
#   scripts/monkey.sh [--seed N] [--ticks N] [--seeds FIRST-LAST] [--asan] [--trace]
# (defaults: seed 1, 100000 ticks of 100 ms, the normal build in build/; --asan uses build-asan/).
# A failure prints the seed, the action and the last actions; the same seed replays it exactly.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=1 ticks=100000 dir=build
while [ $# -gt 0 ]; do
  case "$1" in
    --seed) seeds=$2; shift 2 ;;
    --seeds) seeds=$(seq "${2%-*}" "${2#*-}"); shift 2 ;;
    --ticks) ticks=$2; shift 2 ;;
    --asan) dir=build-asan; shift ;;
    --trace) export QUBERON_MONKEY_TRACE=1; shift ;;
    *) echo "usage: $0 [--seed N] [--ticks N] [--seeds FIRST-LAST] [--asan] [--trace]" >&2; exit 2 ;;
  esac
done
if [ "$dir" = build-asan ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUBERON_SANITIZE=ON -DQUBERON_BENCHMARKS=OFF >/dev/null
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
else
  cmake -S . -B build >/dev/null
fi
cmake --build "$dir" -j"$(nproc)" --target test_shell >/dev/null
status=0
for seed in $seeds; do
  if ! QUBERON_MONKEY_SEED=$seed QUBERON_MONKEY_TICKS=$ticks "$dir/bin/test_shell" \
       --gtest_filter='Monkey.RandomPlay*' --gtest_brief=1; then
    status=1
  fi
done
exit $status
