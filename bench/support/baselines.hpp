#pragma once
// The platform work a field's physics step cannot avoid, as one call: the field's query at the
// origin (identity rotation: forward +z, right +x) and one push per collider found, on the body
// attached to it (found as the fields find it, Collider::AttachedBody):
// AddForceAtPosition(kPower · (body position − origin), origin) in mode Force.
// Each returns the number of results of its query.
//
// A field-step case measures its step over the same scene and reports the ratio to these, as the
// cases in bench/gravity/ do through MeasureFieldStep (field_case.hpp):
//
//   PlatformScene3D& s = Shared<PlatformScene3D>(inside, outside);
//   std::vector<Ref<Collider>> buffer(s.layout.positions.size());
//   (make the field's object at the origin, its reach s.layout.queryRadius, its buffers as
//    large as the scene; destroy it at the end, the scene is shared with the next cases)
//   MeasureLoop(state, [&] { field.CalculateAndEstimateForce(); });
//   state.counters["ratio"] = TimeRatio([&] { SphereAndPush(s.layout.queryRadius, buffer); },
//                                       [&] { field.CalculateAndEstimateForce(); });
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

// The time of a call of `measured` over that of a call of `baseline`, for two pieces of work on
// one scene: timed outside any benchmark loop, in alternating batches of calls (long enough for
// the clock), the median of the batches' ratios. Alternating keeps the machine's drift out of the
// ratio; the median keeps out the batches that something else on the machine interrupted.
template <class Baseline, class Measured>
double TimeRatio(Baseline&& baseline, Measured&& measured, double minSeconds = 0.05);

// Counters "found" and "per_found" (time per result found).
void FoundCounters(benchmark::State& state, int found);

}  // namespace orbitkit::bench

#include <algorithm>
#include <chrono>
#include <vector>

template <class Baseline, class Measured>
double orbitkit::bench::TimeRatio(Baseline&& baseline, Measured&& measured, double minSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto secondsOf = [](auto&& work, long calls) {
    const auto start = Clock::now();
    for (long i = 0; i < calls; ++i)
      work();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  baseline();  // warm up
  measured();
  // Calls per batch: enough for a batch of the baseline to last about 20 microseconds.
  long calls = 1;
  while (secondsOf(baseline, calls) < 20e-6 && calls < (1L << 20))
    calls *= 2;
  std::vector<double> ratios;
  double spent = 0.0;
  do {
    const double a = secondsOf(baseline, calls);
    const double b = secondsOf(measured, calls);
    spent += a + b;
    if (a > 0.0) ratios.push_back(b / a);
  } while (spent < minSeconds || ratios.size() < 5);
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  return ratios[ratios.size() / 2];
}
