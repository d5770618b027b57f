// One gravity field's step over a world of 2,000 bodies, with heap allocations counted per step:
// the buffer-filling form must make none once warmed up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "allocations.hpp"
#include "gravity/vrell.hpp"
#include "gravity/vrell_align_to_force.hpp"
#include "gravity/vrell_no_gravity.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/physics.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/engine.hpp"

// (GCC takes the replaced pair for a mismatch once it inlines them.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> gAllocations{0};
}  // namespace
void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size != 0 ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace gravity_bench {
long CountedAllocations() {
  return gAllocations.load();
}
}  // namespace gravity_bench

namespace Vrellmoor {
namespace {

using orbitkit::Engine;
using orbitkit::GameObject;

// 2,000 resting spheres on a 20 x 10 x 10 grid, 2 m apart, and a field in their middle.
struct FieldWorld {
  Engine engine;
  Vrell* field = nullptr;
  explicit FieldWorld(Vrell::Shape shape, bool nonAlloc) {
    orbitkit::Scene& scene = engine.ActiveScene();
    orbitkit::Physics::Gravity(Vec3f(0.0f));
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 10; ++y)
        for (int z = 0; z < 10; ++z) {
          GameObject& o = scene.CreateGameObject("ball");
          o.GetTransform().Position(Vec3f(x * 2.0f, y * 2.0f, z * 2.0f));
          o.AddComponent<orbitkit::SphereCollider>();
          o.AddComponent<orbitkit::Rigidbody>().UseGravity(false);
        }
    GameObject& f = scene.CreateGameObject("field");
    f.SetActive(false);
    f.GetTransform().Position(Vec3f(19, 8, 8));     // on a row of the grid
    f.GetTransform().EulerAngles(Vec3f(0, 90, 0));  // casts run along the grid's long side
    field = &f.AddComponent<Vrell>();
    field->_shape(shape);
    field->Size(shape == Vrell::Shape::Sphere || shape == Vrell::Shape::Box ? 6.0f : 18.0f);
    field->BoxSize(Vec3f(4.0f));
    field->CapsuleRadius(1.0f);
    field->_memoryProperties().NonAllocPhysics(nonAlloc);
    field->_memoryProperties().ColliderBuffer(2048);
    field->_memoryProperties().RaycastHitBuffer(256);
    f.SetActive(true);
    engine.RunFrames(2, 0.02);  // warm up: the marks map holds every body met
  }
};

void Run(benchmark::State& state, FieldWorld& world) {
  Vrell& field = *world.field;
  field.CalculateAndEstimateForce();
  const long start = gAllocations.load();
  for (auto _ : state)
    field.CalculateAndEstimateForce();
  state.counters["allocs_per_step"] =
      static_cast<double>(gAllocations.load() - start) / static_cast<double>(state.iterations());
  const bool overlap =
      field._shape() == Vrell::Shape::Sphere || field._shape() == Vrell::Shape::Box;
  state.counters["found"] = overlap ? field.ColliderListCount() : field.RaycastHitListCount();
}

void BM_FieldStepNonAlloc(benchmark::State& state) {
  FieldWorld world(static_cast<Vrell::Shape>(state.range(0)), true);
  Run(state, world);
}
BENCHMARK(BM_FieldStepNonAlloc)->ArgName("shape")->DenseRange(0, 3);

void BM_FieldStepAllocating(benchmark::State& state) {
  FieldWorld world(static_cast<Vrell::Shape>(state.range(0)), false);
  Run(state, world);
}
BENCHMARK(BM_FieldStepAllocating)->ArgName("shape")->DenseRange(0, 3);

// With a listener on the static event and the message switched on.
void BM_FieldStepNotifying(benchmark::State& state) {
  FieldWorld world(Vrell::Shape::Sphere, true);
  world.field->_eventProperties().EnableSendMessage(true);
  int key = 0;
  long heard = 0;
  Vrell::OnApplyVrellEvent.Subscribe(
      &key, [&heard](Vrell&, orbitkit::Rigidbody&, orbitkit::Collider&) { ++heard; });
  Run(state, world);
  Vrell::OnApplyVrellEvent.Unsubscribe(&key);
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_FieldStepNotifying);

// With a no-gravity and an align-to-force companion on the field: each pushed body is also
// found in the no-gravity collection and turned. Once every body has its entry, no allocation.
void BM_FieldStepWithCompanions(benchmark::State& state) {
  FieldWorld world(Vrell::Shape::Sphere, true);
  GameObject& f = world.field->GetGameObject();
  f.AddComponent<Vrell_NoGravity>()._filterProperties().emplace();
  f.AddComponent<Vrell_AlignToForce>()._filterProperties().emplace();
  Run(state, world);
  state.counters["affected"] = static_cast<double>(
      f.GetComponent<Vrell_NoGravity>()->_vrellCollection().EffectedObjects().size());
}
BENCHMARK(BM_FieldStepWithCompanions);

}  // namespace
}  // namespace Vrellmoor
