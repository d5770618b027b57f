#!/usr/bin/env bash
# Builds the scene-loader fuzz target with clang (libFuzzer, ASan, UBSan) in build-fuzz/ and runs
# it for SECONDS (default 60) on a corpus seeded from the shipped scenes, the test scene files and
# the regression files. A crash leaves its input in build-fuzz/crashes/ and fails the run; copy it
# to fuzz/regressions/ once fixed.
#   fuzz/run.sh [SECONDS] [libFuzzer options...]
# FUZZ_FORKS=N runs N processes at once. Without clang++ or libFuzzer it says so and exits 0.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="$root/build-fuzz"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: skipped: clang++ is not installed (scripts/packages.txt lists it)"
  exit 0
fi
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
  clang++ -fsanitize=fuzzer -x c++ - -o /dev/null >/dev/null 2>&1; then
  echo "fuzz: skipped: clang++ can't link libFuzzer (Debian package libclang-rt-14-dev)"
  exit 0
fi

CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORBITKIT_FUZZ=ON -DORBITKIT_BUILD_TESTS=OFF -DORBITKIT_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target orbitkit_scene_fuzz

# Seeds and words, fresh each run (the corpus grown by earlier runs is kept).
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds" "$build/corpus" "$build/crashes"
find "$root/scenes" "$root/tests" "$root/fuzz/regressions" -type f -name '*.json' -print0 |
  while IFS= read -r -d '' f; do cp "$f" "$seeds/$(echo "$f" | md5sum | cut -c1-16).json"; done
dict="$build/scene.dict"
sources=()
for d in platform gravity sticky behaviours demo; do
  if [ -d "$root/$d" ]; then sources+=("$root/$d"); fi
done
{
  grep -v '^#' "$root/fuzz/scene.dict"
  grep -rhoE '(Name|Field|Operation|Setter|Param)\("[^"]+"' "${sources[@]}" --include='*.cpp' --include='*.hpp' |
    sed -E 's/^[A-Za-z]+\("([^"]+)"$/"\\"\1\\""/' || true
  grep -rhoE 'ActionBuilder [A-Za-z]+\(t, "[^"]+"' "${sources[@]}" --include='*.cpp' | grep -oE '"[^"]+"$' |
    sed -E 's/^"(.*)"$/"\\"\1\\""/' || true
  grep -rhoE 'EnumEntry<[A-Za-z0-9_]+>\{[^}]+\}' "${sources[@]}" --include='*.hpp' --include='*.cpp' | grep -oE '"[^"]+"' |
    sed -E 's/^"(.*)"$/"\\"\1\\""/' || true
} | sort -u >"$dict"

forks=()
if [ -n "${FUZZ_FORKS:-}" ]; then forks=(-fork="$FUZZ_FORKS" -ignore_crashes=0); fi
echo "fuzz: running for ${seconds} s"
"$build/fuzz/orbitkit_scene_fuzz" "$build/corpus" "$seeds" -dict="$dict" \
  -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=8192 \
  -artifact_prefix="$build/crashes/" -print_final_stats=1 "${forks[@]}" "$@"
