#!/usr/bin/env bash
# Sets up, builds and runs the main job: the player on the main menu ("_MainMenu") in a window
# where there is a display; without one, headless, a scripted visit (scripts/headless_tour.txt:
# the menu's first demo, the gravity gun pushing a crate) with a summary of what happened.
# Arguments go to the player instead (for example: scripts/run.sh gravity_gun,
# scripts/run.sh gravity2d --frames 200).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target orbitkit-player
cd "$root"
if [ $# -eq 0 ]; then
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    set -- _MainMenu
  else
    set -- _MainMenu --script scripts/headless_tour.txt
  fi
fi
exec "$build/player/orbitkit-player" "$@"
