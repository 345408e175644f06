#!/usr/bin/env bash
# Instructions per operation of each benchmark, counted by callgrind: every benchmark is run twice,
# for a few and for many iterations, and the difference of the two counts divided by the difference
# of the iterations, so that the set-up (pictures, window, economy) drops out.
#   bench/callgrind.sh [path/to/quberon_bench] [filter regex]
set -euo pipefail
bench=${1:-build-rel/bin/quberon_bench}
filter=${2:-'BM_(FullRepaint|TickWithPaint|MailSignBlink|GameYear|RecomputeModel)'}
few=${FEW:-20}
many=${MANY:-220}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

instructions() {  # benchmark name, iterations
    QUBERON_BENCH_ITERATIONS=$2 valgrind --tool=callgrind --callgrind-out-file="$work/out" \
        "$bench" --benchmark_filter="^$1(/iterations:[0-9]+)?\$" >/dev/null 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$work/out"
}

names=$("$bench" --benchmark_list_tests=true | grep -E "$filter")
printf '%-45s %12s\n' benchmark instructions/op
for name in $names; do
    pattern=$(printf '%s' "$name" | sed 's/[]^$*+?(){}|.[]/\\&/g')
    a=$(instructions "$pattern" "$few")
    b=$(instructions "$pattern" "$many")
    printf '%-45s %12d\n' "$name" $(( (b - a) / (many - few) ))
done
