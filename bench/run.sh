#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench/) and runs them, printing one table.
#   bench/run.sh                      every case
#   bench/run.sh FILTER [ARGS...]     cases whose name matches the regular expression FILTER,
#                                     further arguments go to the benchmark binary
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"
"$root/scripts/setup.sh" >&2

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBITKIT_BUILD_TESTS=OFF \
  >/dev/null
cmake --build "$build" -j "$(nproc)" --target orbitkit_bench >&2

filter="${1:-.}"
shift || true
"$build/bench/orbitkit_bench" --benchmark_filter="$filter" --benchmark_min_time=0.1 "$@"
