#!/usr/bin/env bash
# Sets up, builds and runs the main job: the player on the default scene, in a window where there
# is a display, headless otherwise (with a summary of what happened).
# Extra arguments go to the player (for example: scripts/run.sh gravity2d --frames 200).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target orbitkit-player
scene="${1:-default}"
[ $# -gt 0 ] && shift
cd "$root"
exec "$build/player/orbitkit-player" "$scene" "$@"
