// One world step with 1,000 joints: the platform's 2D joint components against the same
// constraints on Box2D called directly, in the same binary.
#include <benchmark/benchmark.h>

#include "bench/support/baselines.hpp"
#include "bench/support/joint_scenes.hpp"
#include "bench/support/measure.hpp"
#include "bench/support/series.hpp"

namespace orbitkit::bench {
namespace {

JointScene2D& SceneFor(const benchmark::State& state, JointShape shape, bool breakable = false) {
  return Shared<JointScene2D>(static_cast<int>(shape), static_cast<int>(state.range(0)), breakable);
}

void RawCase(benchmark::State& state, JointShape shape) {
  JointScene2D& s = SceneFor(state, shape);
  MeasureStep(
      state, [&] { s.raw.Step(); }, s.layout.positions.size());
}

// The platform's step, and its time over the raw step's ("ratio").
void PlatformCase(benchmark::State& state, JointShape shape, bool breakable) {
  JointScene2D& s = SceneFor(state, shape, breakable);
  MeasureStep(
      state, [&] { s.Step(); }, s.layout.positions.size());
  state.counters["ratio"] = TimeRatio([&] { s.raw.Step(); }, [&] { s.Step(); });
}

void BM_Box2D_JointChain(benchmark::State& state) {
  RawCase(state, JointShape::Chain);
}
void BM_Platform2D_JointChain(benchmark::State& state) {
  PlatformCase(state, JointShape::Chain, false);
}
// Every joint with finite break limits: the break check runs over all of them each step.
void BM_Platform2D_JointChainBreakable(benchmark::State& state) {
  PlatformCase(state, JointShape::Chain, true);
}
void BM_Box2D_HingePairs(benchmark::State& state) {
  RawCase(state, JointShape::HingePairs);
}
void BM_Platform2D_HingePairs(benchmark::State& state) {
  PlatformCase(state, JointShape::HingePairs, false);
}

ORBITKIT_BENCH_JOINT_CASE(BM_Box2D_JointChain);
ORBITKIT_BENCH_JOINT_CASE(BM_Platform2D_JointChain);
ORBITKIT_BENCH_JOINT_CASE(BM_Platform2D_JointChainBreakable);
ORBITKIT_BENCH_JOINT_CASE(BM_Box2D_HingePairs);
ORBITKIT_BENCH_JOINT_CASE(BM_Platform2D_HingePairs);

}  // namespace
}  // namespace orbitkit::bench
