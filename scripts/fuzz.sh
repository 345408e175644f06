#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in build-fuzz/ and runs each for as long as
# asked: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...] (default 30 s, every target). Each run
# starts from the committed seed corpus and regression inputs and grows its own working corpus in
# build-fuzz/corpus/<target>; a finding is written to build-fuzz/findings/ and fails the script.
# FUZZ_JOBS=N runs N processes per target.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_check save_load hall_of_fame bitmap wave recording replay history settings autosave)
jobs=${FUZZ_JOBS:-1}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUBERON_FUZZ=ON \
  -DQUBERON_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}" >/dev/null

# Leaks are findings too, but for what the system libraries keep (as in the sanitizer tests).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
root=$(pwd)
mkdir -p build-fuzz/findings build-fuzz/logs
status=0
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  seeds=("$root/fuzz/corpus/$target")
  [ -d "fuzz/regressions/$target" ] && seeds+=("$root/fuzz/regressions/$target")
  log=build-fuzz/logs/$target.log
  fork=()
  [ "$jobs" -gt 1 ] && fork=(-fork="$jobs" -ignore_crashes=0)
  if "build-fuzz/bin/fuzz_$target" "${fork[@]}" -max_total_time="$seconds" -rss_limit_mb=2048 \
       -malloc_limit_mb=512 -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$root/build-fuzz/findings/$target-" "$root/$corpus" "${seeds[@]}" >"$log" 2>&1; then
    result=clean
  else
    result="FINDING (see $log)"
    status=1
  fi
  # One process prints its total at the end; with FUZZ_JOBS the last progress line holds it.
  runs=$( (grep -o 'stat::number_of_executed_units: [0-9]*' "$log" || true) | awk '{s += $2} END {print s + 0}')
  if [ "$runs" = 0 ]; then runs=$( (grep -o '^#[0-9]*' "$log" || true) | tail -1 | tr -d '#'); fi
  echo "fuzz: $target: ${runs:-?} executions in ${seconds} s: $result"
done
exit $status
