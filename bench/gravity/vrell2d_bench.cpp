// One 2D gravity field's step over a world of 2,000 bodies, with heap allocations counted per
// step: the buffer-filling form must make none once warmed up.
#include <benchmark/benchmark.h>

#include "allocations.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/scene/engine.hpp"

namespace Vrellmoor {
namespace {

using orbitkit::Engine;
using Shape = Vrell2D::Shape2D;

// 2,000 resting circles on a 50 x 40 grid, 1 m apart, and a field in their middle.
struct FieldWorld2D {
  Engine engine;
  Vrell2D* field = nullptr;
  explicit FieldWorld2D(Shape shape, bool nonAlloc) {
    orbitkit::Scene& scene = engine.ActiveScene();
    orbitkit::Physics2D::Gravity(Vec2f(0.0f));
    for (int x = 0; x < 50; ++x)
      for (int y = 0; y < 40; ++y) {
        GameObject& o = scene.CreateGameObject("ball");
        o.GetTransform().Position(Vec3f(static_cast<float>(x), static_cast<float>(y), 0.0f));
        o.AddComponent<orbitkit::CircleCollider2D>().Radius(0.3f);
        o.AddComponent<Rigidbody2D>();
      }
    GameObject& f = scene.CreateGameObject("field");
    f.SetActive(false);
    f.GetTransform().Position(Vec3f(12.0f, 20.0f, 0.0f));  // on a row of the grid
    f.GetTransform().EulerAngles(Vec3f(0.0f, 0.0f, 10.0f));
    field = &f.AddComponent<Vrell2D>();
    field->_shape2D(shape);
    field->Size(shape == Shape::Sphere ? 6.0f : 25.0f);
    field->BoxSize(Vec2f(5.0f, 4.0f));
    field->ForcePower(0.0f);  // the grid stays as it is
    field->_memoryProperties().NonAllocPhysics(nonAlloc);
    field->_memoryProperties().ColliderBuffer(512);
    field->_memoryProperties().RaycastHitBuffer(512);
    f.SetActive(true);
    engine.RunFrames(2, 0.02);  // warm up: the marks map holds every body met
  }
};

void Run(benchmark::State& state, FieldWorld2D& world) {
  Vrell2D& field = *world.field;
  field.CalculateAndEstimateForce();
  const long start = gravity_bench::CountedAllocations();
  for (auto _ : state)
    field.CalculateAndEstimateForce();
  state.counters["allocs_per_step"] =
      static_cast<double>(gravity_bench::CountedAllocations() - start) /
      static_cast<double>(state.iterations());
  state.counters["found"] =
      field._shape2D() == Shape::Sphere ? field.ColliderListCount() : field.RaycastHitListCount();
}

void BM_Field2DStepNonAlloc(benchmark::State& state) {
  FieldWorld2D world(static_cast<Shape>(state.range(0)), true);
  Run(state, world);
}
BENCHMARK(BM_Field2DStepNonAlloc)->ArgName("shape")->DenseRange(0, 2);

void BM_Field2DStepAllocating(benchmark::State& state) {
  FieldWorld2D world(static_cast<Shape>(state.range(0)), false);
  Run(state, world);
}
BENCHMARK(BM_Field2DStepAllocating)->ArgName("shape")->DenseRange(0, 2);

// With a listener on the static event and the message switched on.
void BM_Field2DStepNotifying(benchmark::State& state) {
  FieldWorld2D world(Shape::Sphere, true);
  world.field->_eventProperties().EnableSendMessage(true);
  int key = 0;
  long heard = 0;
  Vrell2D::OnApplyVrellEvent.Subscribe(&key,
                                       [&heard](Vrell2D&, Rigidbody2D&, Collider2D&) { ++heard; });
  Run(state, world);
  Vrell2D::OnApplyVrellEvent.Unsubscribe(&key);
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_Field2DStepNotifying);

}  // namespace
}  // namespace Vrellmoor
