// One world step of 2,000 circles and squares piling on a floor: the platform's bodies and
// colliders against the same bodies on Box2D called directly, in the same binary.
#include <benchmark/benchmark.h>

#include "bench/support/baselines.hpp"
#include "bench/support/measure.hpp"
#include "bench/support/pile_scenes.hpp"
#include "bench/support/series.hpp"
#include "platform/physics2d/physics_world2d.hpp"

namespace orbitkit::bench {
namespace {

constexpr long kPileBodies = 2000;

PileScene2D& SceneFor(const benchmark::State& state) {
  return Shared<PileScene2D>(static_cast<int>(state.range(0)));
}

void BM_Box2D_Pile(benchmark::State& state) {
  PileScene2D& s = SceneFor(state);
  MeasureStep(
      state, [&] { s.raw.Step(); }, s.pile.size());
  state.counters["touching"] = s.raw.TouchingPairs();
}

void BM_Platform2D_Pile(benchmark::State& state) {
  PileScene2D& s = SceneFor(state);
  MeasureStep(
      state, [&] { s.Step(); }, s.pile.size());
  state.counters["ratio"] = TimeRatio([&] { s.raw.Step(); }, [&] { s.Step(); });
  state.counters["touching"] = s.engine.ActiveScene().System<PhysicsWorld2D>().TouchingPairCount();
}

ORBITKIT_BENCH_SCENE_CASE(BM_Box2D_Pile, "bodies", kPileBodies);
ORBITKIT_BENCH_SCENE_CASE(BM_Platform2D_Pile, "bodies", kPileBodies);

}  // namespace
}  // namespace orbitkit::bench
