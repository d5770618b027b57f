// One world step with 1,000 joints: the platform's joint components against the same
// constraints on Bullet called directly, in the same binary.
#include <benchmark/benchmark.h>

#include "bench/support/baselines.hpp"
#include "bench/support/joint_scenes.hpp"
#include "bench/support/measure.hpp"
#include "bench/support/series.hpp"

namespace orbitkit::bench {
namespace {

JointScene3D& SceneFor(const benchmark::State& state, JointShape shape, bool breakable = false) {
  return Shared<JointScene3D>(static_cast<int>(shape), static_cast<int>(state.range(0)), breakable);
}

void RawCase(benchmark::State& state, JointShape shape) {
  JointScene3D& s = SceneFor(state, shape);
  MeasureStep(
      state, [&] { s.raw.Step(); }, s.layout.positions.size());
}

// The platform's step, and its time over the raw step's ("ratio").
void PlatformCase(benchmark::State& state, JointShape shape, bool breakable) {
  JointScene3D& s = SceneFor(state, shape, breakable);
  MeasureStep(
      state, [&] { s.Step(); }, s.layout.positions.size());
  state.counters["ratio"] = TimeRatio([&] { s.raw.Step(); }, [&] { s.Step(); });
}

void BM_Bullet_JointChain(benchmark::State& state) {
  RawCase(state, JointShape::Chain);
}
void BM_Platform3D_JointChain(benchmark::State& state) {
  PlatformCase(state, JointShape::Chain, false);
}
// Every joint with finite break limits: the break check runs over all of them each step.
void BM_Platform3D_JointChainBreakable(benchmark::State& state) {
  PlatformCase(state, JointShape::Chain, true);
}
void BM_Bullet_HingePairs(benchmark::State& state) {
  RawCase(state, JointShape::HingePairs);
}
void BM_Platform3D_HingePairs(benchmark::State& state) {
  PlatformCase(state, JointShape::HingePairs, false);
}

ORBITKIT_BENCH_JOINT_CASE(BM_Bullet_JointChain);
ORBITKIT_BENCH_JOINT_CASE(BM_Platform3D_JointChain);
ORBITKIT_BENCH_JOINT_CASE(BM_Platform3D_JointChainBreakable);
ORBITKIT_BENCH_JOINT_CASE(BM_Bullet_HingePairs);
ORBITKIT_BENCH_JOINT_CASE(BM_Platform3D_HingePairs);

}  // namespace
}  // namespace orbitkit::bench
