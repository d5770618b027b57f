// The platform's 2D queries with one push per body found (the work under a 2D field's step),
// and the platform's 2D world step, on the shared scenes.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/engines/raw_steps.hpp"
#include "bench/support/baselines.hpp"
#include "bench/support/measure.hpp"
#include "bench/support/scenes.hpp"
#include "bench/support/series.hpp"

namespace orbitkit::bench {
namespace {

PlatformScene2D& SceneFor(const benchmark::State& state, bool drifting = false) {
  const auto inside = static_cast<int>(state.range(0));
  const auto outside = static_cast<int>(state.range(1));
  return drifting ? Shared<PlatformScene2D>(inside, outside, true)
                  : Shared<PlatformScene2D>(inside, outside);
}

void BM_Platform2D_Circle(benchmark::State& state) {
  PlatformScene2D& s = SceneFor(state);
  std::vector<Ref<Collider2D>> buffer(s.layout.positions.size());
  const float r = s.layout.queryRadius;
  MeasureQuery(
      state, [&] { return CircleAndPush2D(r, buffer); }, s.layout.inside);
}
ORBITKIT_BENCH_CASE(kPlatform2D, BM_Platform2D_Circle);

// The query alone, without the pushes.
void BM_Platform2D_CircleQuery(benchmark::State& state) {
  PlatformScene2D& s = SceneFor(state);
  std::vector<Ref<Collider2D>> buffer(s.layout.positions.size());
  const float r = s.layout.queryRadius;
  MeasureQuery(
      state, [&] { return Physics2D::OverlapCircleNonAlloc(Vec2f(0.0f), r, buffer); },
      s.layout.inside);
}
ORBITKIT_BENCH_CASE(kPlatform2D, BM_Platform2D_CircleQuery);

void BM_Platform2D_CircleAlloc(benchmark::State& state) {
  PlatformScene2D& s = SceneFor(state);
  const float r = s.layout.queryRadius;
  MeasureQuery(
      state, [&] { return CircleAndPushAlloc2D(r); }, s.layout.inside);
}
ORBITKIT_BENCH_CASE(kPlatform2D, BM_Platform2D_CircleAlloc);

void BM_Platform2D_Ray(benchmark::State& state) {
  PlatformScene2D& s = SceneFor(state);
  std::vector<RayHit2D> buffer(s.layout.positions.size());
  const float length = s.layout.queryRadius;
  MeasureQuery(state, [&] { return RayAndPush2D(length, buffer); });
}
ORBITKIT_BENCH_CASE(kPlatform2D, BM_Platform2D_Ray);

void BM_Platform2D_Box(benchmark::State& state) {
  // The square inscribed in the query circle, turned by 30 degrees, standing still.
  PlatformScene2D& s = SceneFor(state);
  std::vector<RayHit2D> buffer(s.layout.positions.size());
  const Vec2f size(s.layout.queryRadius * 1.41421356f);
  MeasureQuery(state, [&] { return BoxAndPush2D(size, 30.0f, buffer); });
}
ORBITKIT_BENCH_CASE(kPlatform2D, BM_Platform2D_Box);

// The step, and its time over that of the same drifting balls on Box2D called directly
// ("ratio", timed in alternating batches).
void BM_Platform2D_Step(benchmark::State& state) {
  PlatformScene2D& s = SceneFor(state, true);
  MeasureStep(
      state, [&] { s.engine.RunFrames(1, 0.02); }, s.bodies.size());
  RawDrift2D raw(s.layout);
  state.counters["ratio"] = TimeRatio([&] { raw.Step(); }, [&] { s.engine.RunFrames(1, 0.02); });
}
ORBITKIT_BENCH_CASE(kPlatform2DStep, BM_Platform2D_Step);

}  // namespace
}  // namespace orbitkit::bench
