// One world step of 2,000 mixed bodies piling on a floor (spheres, cubes and capsules, every
// pair that touches in contact): the platform's bodies and colliders against the same bodies
// on Bullet called directly, in the same binary.
#include <benchmark/benchmark.h>

#include "bench/support/baselines.hpp"
#include "bench/support/measure.hpp"
#include "bench/support/pile_scenes.hpp"
#include "bench/support/series.hpp"

namespace orbitkit::bench {
namespace {

constexpr long kPileBodies = 2000;

PileScene3D& SceneFor(const benchmark::State& state) {
  return Shared<PileScene3D>(static_cast<int>(state.range(0)));
}

void BM_Bullet_Pile(benchmark::State& state) {
  PileScene3D& s = SceneFor(state);
  MeasureStep(
      state, [&] { s.raw.Step(); }, s.pile.size());
  state.counters["touching"] = s.raw.TouchingPairs();
}

// The platform's step, and its time over the raw step's ("ratio").
void BM_Platform3D_Pile(benchmark::State& state) {
  PileScene3D& s = SceneFor(state);
  MeasureStep(
      state, [&] { s.Step(); }, s.pile.size());
  state.counters["ratio"] = TimeRatio([&] { s.raw.Step(); }, [&] { s.Step(); });
}

ORBITKIT_BENCH_SCENE_CASE(BM_Bullet_Pile, "bodies", kPileBodies);
ORBITKIT_BENCH_SCENE_CASE(BM_Platform3D_Pile, "bodies", kPileBodies);

}  // namespace
}  // namespace orbitkit::bench
