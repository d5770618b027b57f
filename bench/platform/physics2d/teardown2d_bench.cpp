// Tearing down a scene of 100,000 bodies (a circle collider and a body each, drifting together,
// none touching) once the game is done with it: the destruction of the engine that holds it, every
// disable and destroy moment included. Building the scene is not timed.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/layout.hpp"
#include "bench/support/measure.hpp"
#include "bench/support/series.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit::bench {
namespace {

std::unique_ptr<Engine> MakeScene(int bodies) {
  auto engine = std::make_unique<Engine>();
  Scene& scene = engine->ActiveScene();
  for (const Vec2f& p : MakeLayout2D(bodies, 0).positions) {
    GameObject& o = scene.CreateGameObject("ball");
    o.GetTransform().Position(Vec3f(p, 0.0f));
    o.AddComponent<CircleCollider2D>().Radius(kBodyRadius);
    Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
    body.GravityScale(0.0f);
    body.Velocity(Vec2f(1.0f, 0.0f));
  }
  engine->RunFrames(1, 0.02);
  return engine;
}

void BM_Platform2D_Teardown(benchmark::State& state) {
  const auto bodies = static_cast<int>(state.range(0));
  MeasureTeardown(
      state, [&] { return MakeScene(bodies); }, bodies);
}
ORBITKIT_BENCH_SCENE_CASE(BM_Platform2D_Teardown, "bodies", 100000, 1);

}  // namespace
}  // namespace orbitkit::bench
