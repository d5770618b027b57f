// One 2D gravity field's physics step on the shared 2D scenes, beside the platform work it
// cannot avoid (the same query and one push per body, bench/support/baselines.hpp): the field at
// the origin with the default law (ForceAtPosition, power 10, mode Force), events on and no
// handler unless the case says otherwise.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/gravity/field_case.hpp"
#include "bench/support/scenes.hpp"
#include "bench/support/series.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/physics2d/collider2d.hpp"

namespace orbitkit::bench {
namespace {

using Vrellmoor::Vrell2D;
using Shape = Vrell2D::Shape2D;

PlatformScene2D& SceneFor(const benchmark::State& state) {
  return Shared<PlatformScene2D>(static_cast<int>(state.range(0)),
                                 static_cast<int>(state.range(1)));
}

// The box of the box cases: the square inscribed in the query circle, turned by 30 degrees.
constexpr float kBoxAngle = 30.0f;
Vec2f BoxFullSize(const Layout2D& layout) {
  return Vec2f(layout.queryRadius * 1.41421356f);
}

int Step(Vrell2D& field) {
  field.CalculateAndEstimateForce();
  return field._shape2D() == Shape::Sphere ? field.ColliderListCount()
                                           : field.RaycastHitListCount();
}

// A field of `shape` reaching as far as the scene's query circle.
FieldObject<Vrell2D> MakeField(PlatformScene2D& s, Shape shape, bool nonAlloc) {
  return FieldObject<Vrell2D>(s.GetScene(), s.layout.positions.size(), nonAlloc,
                              [&](Vrell2D& field, GameObject& object) {
                                field._shape2D(shape);
                                field.Size(s.layout.queryRadius);
                                field.BoxSize(0.5f * BoxFullSize(s.layout));
                                if (shape == Shape::Box)
                                  object.GetTransform().EulerAngles(Vec3f(0.0f, 0.0f, kBoxAngle));
                              });
}

// The circle field with events and the message off: the bare step the notifying case is held
// against.
FieldObject<Vrell2D> MakeBareField(PlatformScene2D& s) {
  return FieldObject<Vrell2D>(s.GetScene(), s.layout.positions.size(), true,
                              [&](Vrell2D& field, GameObject&) {
                                field.Size(s.layout.queryRadius);
                                field._eventProperties().EnableEvents(false);
                              });
}

void BM_Vrell2D_Circle(benchmark::State& state) {
  PlatformScene2D& s = SceneFor(state);
  auto field = MakeField(s, Shape::Sphere, true);
  std::vector<Ref<Collider2D>> buffer(s.layout.positions.size());
  const float r = s.layout.queryRadius;
  MeasureFieldStep(
      state, [&] { return Step(field.Get()); }, [&] { CircleAndPush2D(r, buffer); },
      s.layout.inside);
}
ORBITKIT_BENCH_CASE(kPlatform2D, BM_Vrell2D_Circle);

// The allocating form, against the allocating query.
void BM_Vrell2D_CircleAlloc(benchmark::State& state) {
  PlatformScene2D& s = SceneFor(state);
  auto field = MakeField(s, Shape::Sphere, false);
  const float r = s.layout.queryRadius;
  MeasureFieldStep(
      state, [&] { return Step(field.Get()); }, [&] { CircleAndPushAlloc2D(r); }, s.layout.inside);
}
ORBITKIT_BENCH_CASE(kPlatform2D, BM_Vrell2D_CircleAlloc);

void BM_Vrell2D_Ray(benchmark::State& state) {
  PlatformScene2D& s = SceneFor(state);
  auto field = MakeField(s, Shape::Raycast, true);
  std::vector<RayHit2D> buffer(s.layout.positions.size());
  const float length = s.layout.queryRadius;
  MeasureFieldStep(
      state, [&] { return Step(field.Get()); }, [&] { RayAndPush2D(length, buffer); });
}
ORBITKIT_BENCH_CASE(kPlatform2D, BM_Vrell2D_Ray);

void BM_Vrell2D_Box(benchmark::State& state) {
  PlatformScene2D& s = SceneFor(state);
  auto field = MakeField(s, Shape::Box, true);
  std::vector<RayHit2D> buffer(s.layout.positions.size());
  const Vec2f size = BoxFullSize(s.layout);
  MeasureFieldStep(
      state, [&] { return Step(field.Get()); }, [&] { BoxAndPush2D(size, kBoxAngle, buffer); });
}
ORBITKIT_BENCH_CASE(kPlatform2D, BM_Vrell2D_Box);

// With a handler on the static event and the message switched on (no body has a receiver).
void BM_Vrell2D_CircleNotifying(benchmark::State& state) {
  PlatformScene2D& s = SceneFor(state);
  auto field = MakeField(s, Shape::Sphere, true);
  field.Get()._eventProperties().EnableSendMessage(true);
  int key = 0;
  long heard = 0;
  Vrell2D::OnApplyVrellEvent.Subscribe(&key,
                                       [&heard](Vrell2D&, Rigidbody2D&, Collider2D&) { ++heard; });
  std::vector<Ref<Collider2D>> buffer(s.layout.positions.size());
  const float r = s.layout.queryRadius;
  MeasureFieldStep(
      state, [&] { return Step(field.Get()); }, [&] { CircleAndPush2D(r, buffer); },
      s.layout.inside);
  auto bare = MakeBareField(s);
  CompareWithBareStep(
      state, [&] { return Step(field.Get()); }, [&] { return Step(bare.Get()); });
  Vrell2D::OnApplyVrellEvent.Unsubscribe(&key);
  benchmark::DoNotOptimize(heard);
}
ORBITKIT_BENCH_CASE(kPlatform2D, BM_Vrell2D_CircleNotifying);

}  // namespace
}  // namespace orbitkit::bench
