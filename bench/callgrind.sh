#!/usr/bin/env bash
# Counts the instructions per iteration of benchmark cases under callgrind (valgrind's
# instruction counter): unlike times, the counts repeat exactly, so they show what a change
# saves. Builds in build-callgrind/ with the loops marked; needs valgrind.
#   bench/callgrind.sh FILTER    cases whose name matches the regular expression FILTER
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-callgrind"
filter="${1:?usage: bench/callgrind.sh FILTER}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBITKIT_BUILD_TESTS=OFF \
  -DORBITKIT_BENCH_CALLGRIND=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target orbitkit_bench >/dev/null
binary="$build/bench/orbitkit_bench"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

printf '%-55s %14s %10s %14s\n' case instructions found per_found
"$binary" --benchmark_list_tests=true --benchmark_filter="$filter" | while read -r name; do
  log="$out/log"
  valgrind --tool=callgrind --callgrind-out-file="$out/cg" --collect-atstart=no "$binary" \
    --benchmark_filter="^${name}\$" --benchmark_min_time=0.01 --benchmark_out="$out/csv" \
    --benchmark_out_format=csv >"$log" 2>&1 </dev/null
  iterations="$(awk '/^callgrind-iterations/ {s += $2} END {print s + 0}' "$log")"
  total="$(awk '/^totals:/ {print $2}' "$out/cg")"
  # The "found" column of the last run, if the case has one.
  found="$(awk -F, '/^name,/ { for (i = 1; i <= NF; ++i) if ($i == "\"found\"") col = i; next }
    col && NF >= col && $col != "" { f = $col } END { if (f != "") printf "%d", f + 0.5 }' \
    "$out/csv")"
  if [ "$iterations" -gt 0 ]; then
    per=$((total / iterations))
    perFound=-
    if [ -n "$found" ] && [ "$found" -gt 0 ]; then perFound=$((per / found)); fi
    printf '%-55s %14d %10s %14s\n' "$name" "$per" "${found:--}" "$perFound"
  fi
done
