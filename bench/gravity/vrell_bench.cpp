// One 3D gravity field's physics step on the shared scenes, beside the platform work it cannot
// avoid (the same query and one push per body, bench/support/baselines.hpp): the field at the
// origin with the default law (ForceAtPosition, power 10, mode Force), events on and no handler
// unless the case says otherwise.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/gravity/field_case.hpp"
#include "bench/support/scenes.hpp"
#include "bench/support/series.hpp"
#include "gravity/vrell.hpp"
#include "gravity/vrell_align_to_force.hpp"
#include "gravity/vrell_no_gravity.hpp"
#include "platform/physics3d/collider.hpp"

namespace orbitkit::bench {
namespace {

using Vrellmoor::Vrell;
using Shape = Vrell::Shape;

PlatformScene3D& SceneFor(const benchmark::State& state) {
  return Shared<PlatformScene3D>(static_cast<int>(state.range(0)),
                                 static_cast<int>(state.range(1)));
}

// The box of the box cases: the cube inscribed in the query sphere, turned.
Vec3f BoxHalfExtents(const Layout3D& layout) {
  return Vec3f(layout.queryRadius / std::sqrt(3.0f));
}
Quatf BoxTurn() {
  return glm::angleAxis(glm::radians(30.0f), glm::normalize(Vec3f(1.0f, 1.0f, 0.0f)));
}

int Step(Vrell& field) {
  field.CalculateAndEstimateForce();
  const Shape shape = field._shape();
  return shape == Shape::Sphere || shape == Shape::Box ? field.ColliderListCount()
                                                       : field.RaycastHitListCount();
}

// The sphere field with events and the message off: the bare step the notifying and companion
// cases are held against.
FieldObject<Vrell> MakeBareField(PlatformScene3D& s) {
  return FieldObject<Vrell>(s.GetScene(), s.layout.positions.size(), true,
                            [&](Vrell& field, GameObject&) {
                              field.Size(s.layout.queryRadius);
                              field._eventProperties().EnableEvents(false);
                            });
}

// A field of `shape` reaching as far as the scene's query sphere.
FieldObject<Vrell> MakeField(PlatformScene3D& s, Shape shape, bool nonAlloc) {
  return FieldObject<Vrell>(s.GetScene(), s.layout.positions.size(), nonAlloc,
                            [&](Vrell& field, GameObject& object) {
                              field._shape(shape);
                              field.Size(s.layout.queryRadius);
                              field.CapsuleRadius(1.0f);
                              field.BoxSize(BoxHalfExtents(s.layout));
                              if (shape == Shape::Box) object.GetTransform().Rotation(BoxTurn());
                            });
}

void BM_Vrell_Sphere(benchmark::State& state) {
  PlatformScene3D& s = SceneFor(state);
  auto field = MakeField(s, Shape::Sphere, true);
  std::vector<Ref<Collider>> buffer(s.layout.positions.size());
  const float r = s.layout.queryRadius;
  MeasureFieldStep(
      state, [&] { return Step(field.Get()); }, [&] { SphereAndPush(r, buffer); }, s.layout.inside);
}
ORBITKIT_BENCH_CASE(kPlatform3D, BM_Vrell_Sphere);

// The allocating form, against the allocating query.
void BM_Vrell_SphereAlloc(benchmark::State& state) {
  PlatformScene3D& s = SceneFor(state);
  auto field = MakeField(s, Shape::Sphere, false);
  const float r = s.layout.queryRadius;
  MeasureFieldStep(
      state, [&] { return Step(field.Get()); }, [&] { SphereAndPushAlloc(r); }, s.layout.inside);
}
ORBITKIT_BENCH_CASE(kPlatform3D, BM_Vrell_SphereAlloc);

void BM_Vrell_Box(benchmark::State& state) {
  PlatformScene3D& s = SceneFor(state);
  auto field = MakeField(s, Shape::Box, true);
  std::vector<Ref<Collider>> buffer(s.layout.positions.size());
  const Vec3f half = BoxHalfExtents(s.layout);
  const Quatf turn = BoxTurn();
  MeasureFieldStep(
      state, [&] { return Step(field.Get()); }, [&] { BoxAndPush(half, turn, buffer); });
}
ORBITKIT_BENCH_CASE(kPlatform3D, BM_Vrell_Box);

void BM_Vrell_Ray(benchmark::State& state) {
  PlatformScene3D& s = SceneFor(state);
  auto field = MakeField(s, Shape::Raycast, true);
  std::vector<RayHit3D> buffer(s.layout.positions.size());
  const float length = s.layout.queryRadius;
  MeasureFieldStep(
      state, [&] { return Step(field.Get()); }, [&] { RayAndPush(length, buffer); });
}
ORBITKIT_BENCH_CASE(kPlatform3D, BM_Vrell_Ray);

void BM_Vrell_Capsule(benchmark::State& state) {
  PlatformScene3D& s = SceneFor(state);
  auto field = MakeField(s, Shape::Capsule, true);
  std::vector<RayHit3D> buffer(s.layout.positions.size());
  const float length = s.layout.queryRadius;
  MeasureFieldStep(
      state, [&] { return Step(field.Get()); }, [&] { CapsuleAndPush(1.0f, length, buffer); });
}
ORBITKIT_BENCH_CASE(kPlatform3D, BM_Vrell_Capsule);

// With a handler on the static event and the message switched on (no body has a receiver).
void BM_Vrell_SphereNotifying(benchmark::State& state) {
  PlatformScene3D& s = SceneFor(state);
  auto field = MakeField(s, Shape::Sphere, true);
  field.Get()._eventProperties().EnableSendMessage(true);
  int key = 0;
  long heard = 0;
  Vrell::OnApplyVrellEvent.Subscribe(&key, [&heard](Vrell&, Rigidbody&, Collider&) { ++heard; });
  std::vector<Ref<Collider>> buffer(s.layout.positions.size());
  const float r = s.layout.queryRadius;
  MeasureFieldStep(
      state, [&] { return Step(field.Get()); }, [&] { SphereAndPush(r, buffer); }, s.layout.inside);
  auto bare = MakeBareField(s);
  CompareWithBareStep(
      state, [&] { return Step(field.Get()); }, [&] { return Step(bare.Get()); });
  Vrell::OnApplyVrellEvent.Unsubscribe(&key);
  benchmark::DoNotOptimize(heard);
}
ORBITKIT_BENCH_CASE(kPlatform3D, BM_Vrell_SphereNotifying);

// With a no-gravity and an align-to-force companion on the field: each pushed body is also
// looked up in the no-gravity collection and turned. Once every body has its entry, nothing is
// allocated.
void BM_Vrell_SphereCompanions(benchmark::State& state) {
  PlatformScene3D& s = SceneFor(state);
  auto field = MakeField(s, Shape::Sphere, true);
  field.Object().AddComponent<Vrellmoor::Vrell_NoGravity>()._filterProperties().emplace();
  field.Object().AddComponent<Vrellmoor::Vrell_AlignToForce>()._filterProperties().emplace();
  std::vector<Ref<Collider>> buffer(s.layout.positions.size());
  const float r = s.layout.queryRadius;
  MeasureFieldStep(
      state, [&] { return Step(field.Get()); }, [&] { SphereAndPush(r, buffer); }, s.layout.inside);
  auto bare = MakeBareField(s);
  CompareWithBareStep(
      state, [&] { return Step(field.Get()); }, [&] { return Step(bare.Get()); });
}
ORBITKIT_BENCH_CASE(kPlatform3D, BM_Vrell_SphereCompanions);

}  // namespace
}  // namespace orbitkit::bench
