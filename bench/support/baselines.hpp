#pragma once
// The platform work a field's physics step cannot avoid, as one call: the field's query at the
// origin (identity rotation: forward +z, right +x) and one push per collider found, on the body
// attached to it: AddForceAtPosition(kPower · (body position − origin), origin) in mode Force.
// Each returns the number of results of its query.
//
// A field-step case measures its step over the same scene and reports the ratio to these:
//
//   PlatformScene3D& s = Shared<PlatformScene3D>(inside, outside);
//   std::vector<Ref<Collider>> buffer(s.layout.positions.size());
//   const double a = SecondsPerCall([&] { SphereAndPush(s.layout.queryRadius, buffer); });
//   (make the field's object at the origin, its reach s.layout.queryRadius, its buffers as
//    large as the scene; destroy it at the end, the scene is shared with the next cases)
//   RatioTimer ratio;
//   MeasureLoop(state, [&] { field.CalculateAndEstimateForce(); });
//   ratio.Report(state, a);
//
// registered with ORBITKIT_BENCH_CASE(kPlatform3D, BM_...) (see series.hpp).

#include <benchmark/benchmark.h>

#include <span>

#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/physics.hpp"

namespace orbitkit::bench {

// 3D: sphere and box overlaps (buffer-filling and allocating), the ray and the capsule casts of
// a field of reach `length` (the capsule's ends one unit apart, behind the origin).
int SphereAndPush(float radius, std::span<Ref<Collider>> buffer);
int SphereAndPushAlloc(float radius);
int BoxAndPush(const Vec3f& halfExtents, const Quatf& rotation, std::span<Ref<Collider>> buffer);
int RayAndPush(float length, std::span<RayHit3D> buffer);
int CapsuleAndPush(float radius, float length, std::span<RayHit3D> buffer);

// 2D: circle overlap (both forms), the ray along +x and the standing box cast (full size
// `size`, turned by `angleDegrees`).
int CircleAndPush2D(float radius, std::span<Ref<Collider2D>> buffer);
int CircleAndPushAlloc2D(float radius);
int RayAndPush2D(float length, std::span<RayHit2D> buffer);
int BoxAndPush2D(Vec2f size, float angleDegrees, std::span<RayHit2D> buffer);

// Seconds per call of `work`, timed outside any benchmark loop (for ratios between two pieces
// of work on one scene).
template <class F>
double SecondsPerCall(F&& work, double minSeconds = 0.05);

// Times a benchmark loop from its construction (just before the loop) to Report, which sets the
// counter "ratio": the loop's time per iteration over `baselineSeconds`.
class RatioTimer {
 public:
  RatioTimer();
  void Report(benchmark::State& state, double baselineSeconds) const;

 private:
  double start_;
};
// Counters "found" and "per_found" (time per result found).
void FoundCounters(benchmark::State& state, int found);

}  // namespace orbitkit::bench

#include <chrono>

template <class F>
double orbitkit::bench::SecondsPerCall(F&& work, double minSeconds) {
  using Clock = std::chrono::steady_clock;
  work();  // warm up
  long calls = 0;
  const auto start = Clock::now();
  std::chrono::duration<double> elapsed{0.0};
  do {
    for (int i = 0; i < 16; ++i)
      work();
    calls += 16;
    elapsed = Clock::now() - start;
  } while (elapsed.count() < minSeconds);
  return elapsed.count() / static_cast<double>(calls);
}
