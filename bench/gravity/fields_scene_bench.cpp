// A scene as a game builds it: 2,000 bodies and 20 gravity fields, each reaching about 100 of
// them. One whole engine physics step (the world step and every field's step) against the world
// step alone, the fields switched off ("ratio": the first over the second, timed in alternating
// batches). The bodies spin in place (no gravity, no drag) so that the world steps all of them
// either way; the fields push with a power small enough that nothing moves away.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/support/baselines.hpp"
#include "bench/support/fixture.hpp"
#include "bench/support/layout.hpp"
#include "bench/support/measure.hpp"
#include "bench/support/series.hpp"
#include "gravity/vrell.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit::bench {
namespace {

constexpr int kFields = 20;
constexpr int kReach = 100;  // bodies each field reaches

class FieldsScene final : public Fixture {
 public:
  explicit FieldsScene(int bodies) : layout(MakeLayout3D(bodies, 0)) {
    Scene& scene = engine.ActiveScene();
    for (const Vec3f& p : layout.positions) {
      GameObject& o = scene.CreateGameObject("ball");
      o.GetTransform().Position(p);
      o.AddComponent<SphereCollider>().Radius(kBodyRadius);
      Rigidbody& body = o.AddComponent<Rigidbody>();
      body.UseGravity(false);
      body.AngularDrag(0.0f);
      body.AngularVelocity(Vec3f(0.0f, 2.0f, 0.0f));
    }
    const std::size_t apart = layout.positions.size() / kFields;
    for (int i = 0; i < kFields; ++i) {
      const Vec3f at = layout.positions[static_cast<std::size_t>(i) * apart];
      GameObject& o = scene.CreateGameObject("field");
      o.SetActive(false);
      o.GetTransform().Position(at);
      auto& field = o.AddComponent<Vrellmoor::Vrell>();
      field.Size(ReachOf(at));
      field.ForcePower(1e-3f);
      field._memoryProperties().NonAllocPhysics(true);
      field._memoryProperties().ColliderBuffer(4 * kReach);
      o.SetActive(true);
      fields.push_back(&field);
    }
    Step(true);
  }

  // One engine step, with the fields on or off.
  void Step(bool withFields) {
    for (Vrellmoor::Vrell* f : fields)
      f->Enable(withFields);
    engine.RunFrames(1, 0.02);
  }
  // Bodies found per field in the last step with the fields on.
  double FoundPerField() const {
    double found = 0.0;
    for (const Vrellmoor::Vrell* f : fields)
      found += f->ColliderListCount();
    return found / kFields;
  }

  Engine engine;
  Layout3D layout;
  std::vector<Vrellmoor::Vrell*> fields;

 private:
  // The radius that takes in the kReach bodies nearest to `at` (the query counts a ball whose
  // sphere meets the field's).
  float ReachOf(const Vec3f& at) const {
    std::vector<float> distances;
    for (const Vec3f& p : layout.positions)
      distances.push_back(glm::length(p - at));
    std::nth_element(distances.begin(), distances.begin() + (kReach - 1), distances.end());
    return distances[kReach - 1] - kBodyRadius + 0.01f;
  }
};

FieldsScene& SceneFor(const benchmark::State& state) {
  return Shared<FieldsScene>(static_cast<int>(state.range(0)));
}

// The world step alone.
void BM_Platform3D_FieldsSceneStep(benchmark::State& state) {
  FieldsScene& s = SceneFor(state);
  MeasureStep(
      state, [&] { s.Step(false); }, s.layout.positions.size());
}

void BM_Vrell_FieldsScene(benchmark::State& state) {
  FieldsScene& s = SceneFor(state);
  MeasureStep(
      state, [&] { s.Step(true); }, s.layout.positions.size());
  state.counters["found"] = s.FoundPerField();
  state.counters["ratio"] = TimeRatio([&] { s.Step(false); }, [&] { s.Step(true); });
}

ORBITKIT_BENCH_SCENE_CASE(BM_Platform3D_FieldsSceneStep, "bodies", 2000);
ORBITKIT_BENCH_SCENE_CASE(BM_Vrell_FieldsScene, "bodies", 2000);

}  // namespace
}  // namespace orbitkit::bench
