#!/usr/bin/env bash
# Sets up, builds and runs every test.
#   scripts/test.sh              build in build/ (RelWithDebInfo)
#   scripts/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
#   scripts/test.sh --clean      (with or without --sanitize) remove that build folder first
# The build is incremental: it reuses what the folder holds from the last run. With --clean, or
# when the environment variable CI is set (as .ci/run does), it starts from an empty folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

build="$root/build"
opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
clean="${CI:+yes}"
for arg in "$@"; do
  case "$arg" in
    --sanitize)
      build="$root/build-asan"
      opts=(-DCMAKE_BUILD_TYPE=Debug -DORBITKIT_SANITIZE=ON)
      ;;
    --clean) clean=yes ;;
    *)
      echo "usage: scripts/test.sh [--sanitize] [--clean]" >&2
      exit 2
      ;;
  esac
done

"$root/scripts/setup.sh"
if [ -n "$clean" ]; then
  echo "test: building from scratch in $build"
  rm -rf "$build"
fi

jobs="$(nproc)"
cmake -S "$root" -B "$build" -G Ninja "${opts[@]}"
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
