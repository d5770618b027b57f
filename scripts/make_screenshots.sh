#!/usr/bin/env bash
# Makes the pictures of the demonstration scenes under docs/ with the headless player, after the
# same scripted play as their tests (tests/demo/scripts/<scene>.txt).
#   scripts/make_screenshots.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target orbitkit-player
cd "$root"
# scene and the frame pictured
shots=("_MainMenu 10" "gravity_gun 30" "gravity_rockets 90" "gravity_align 120"
       "gravity_events 30" "gravity_2d 60" "sticky_fps 95" "sticky_2d 70")
for shot in "${shots[@]}"; do
  read -r scene frame <<<"$shot"
  "$build/player/orbitkit-player" "$scene" --headless --frames "$frame" \
    --script "tests/demo/scripts/$scene.txt" --screenshot "docs/$scene.png" \
    --width 960 --height 540 >/dev/null
  echo "docs/$scene.png"
done
