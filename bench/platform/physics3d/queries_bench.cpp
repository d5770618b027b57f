// The platform's 3D queries with one push per body found (the work under a field's step), and
// the platform's world step, on the shared scenes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/engines/raw_steps.hpp"
#include "bench/support/baselines.hpp"
#include "bench/support/measure.hpp"
#include "bench/support/scenes.hpp"
#include "bench/support/series.hpp"
#include "platform/physics3d/collider.hpp"

namespace orbitkit::bench {
namespace {

PlatformScene3D& SceneFor(const benchmark::State& state, bool drifting = false) {
  const auto inside = static_cast<int>(state.range(0));
  const auto outside = static_cast<int>(state.range(1));
  return drifting ? Shared<PlatformScene3D>(inside, outside, true)
                  : Shared<PlatformScene3D>(inside, outside);
}

void BM_Platform3D_Sphere(benchmark::State& state) {
  PlatformScene3D& s = SceneFor(state);
  std::vector<Ref<Collider>> buffer(s.layout.positions.size());
  const float r = s.layout.queryRadius;
  MeasureQuery(
      state, [&] { return SphereAndPush(r, buffer); }, s.layout.inside);
}
ORBITKIT_BENCH_CASE(kPlatform3D, BM_Platform3D_Sphere);

// The query alone, without the pushes.
void BM_Platform3D_SphereQuery(benchmark::State& state) {
  PlatformScene3D& s = SceneFor(state);
  std::vector<Ref<Collider>> buffer(s.layout.positions.size());
  const float r = s.layout.queryRadius;
  MeasureQuery(
      state,
      [&] {
        return Physics::OverlapSphereNonAlloc(Vec3f(0.0f), r, buffer, kAllLayers,
                                              QueryTriggerInteraction::Ignore);
      },
      s.layout.inside);
}
ORBITKIT_BENCH_CASE(kPlatform3D, BM_Platform3D_SphereQuery);

void BM_Platform3D_SphereAlloc(benchmark::State& state) {
  PlatformScene3D& s = SceneFor(state);
  const float r = s.layout.queryRadius;
  MeasureQuery(
      state, [&] { return SphereAndPushAlloc(r); }, s.layout.inside);
}
ORBITKIT_BENCH_CASE(kPlatform3D, BM_Platform3D_SphereAlloc);

void BM_Platform3D_Box(benchmark::State& state) {
  // The cube inscribed in the query sphere, turned: it finds only bodies inside the sphere.
  PlatformScene3D& s = SceneFor(state);
  std::vector<Ref<Collider>> buffer(s.layout.positions.size());
  const Vec3f half(s.layout.queryRadius / std::sqrt(3.0f));
  const Quatf turn = glm::angleAxis(glm::radians(30.0f), glm::normalize(Vec3f(1.0f, 1.0f, 0.0f)));
  MeasureQuery(state, [&] { return BoxAndPush(half, turn, buffer); });
}
ORBITKIT_BENCH_CASE(kPlatform3D, BM_Platform3D_Box);

void BM_Platform3D_Ray(benchmark::State& state) {
  PlatformScene3D& s = SceneFor(state);
  std::vector<RayHit3D> buffer(s.layout.positions.size());
  const float length = s.layout.queryRadius;
  MeasureQuery(state, [&] { return RayAndPush(length, buffer); });
}
ORBITKIT_BENCH_CASE(kPlatform3D, BM_Platform3D_Ray);

void BM_Platform3D_Capsule(benchmark::State& state) {
  PlatformScene3D& s = SceneFor(state);
  std::vector<RayHit3D> buffer(s.layout.positions.size());
  const float length = s.layout.queryRadius;
  MeasureQuery(state, [&] { return CapsuleAndPush(1.0f, length, buffer); });
}
ORBITKIT_BENCH_CASE(kPlatform3D, BM_Platform3D_Capsule);

// The step, and its time over that of the same drifting balls on Bullet called directly
// ("ratio", timed in alternating batches).
void BM_Platform3D_Step(benchmark::State& state) {
  PlatformScene3D& s = SceneFor(state, true);
  MeasureStep(
      state, [&] { s.engine.RunFrames(1, 0.02); }, s.bodies.size());
  RawDrift3D raw(s.layout);
  state.counters["ratio"] = TimeRatio([&] { raw.Step(); }, [&] { s.engine.RunFrames(1, 0.02); });
}
ORBITKIT_BENCH_CASE(kPlatform3DStep, BM_Platform3D_Step);

}  // namespace
}  // namespace orbitkit::bench
