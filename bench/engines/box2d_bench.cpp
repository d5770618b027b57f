// Box2D called directly, with no platform in between, on the bodies of the shared 2D scenes.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "bench/engines/raw_balls.hpp"
#include "bench/engines/raw_steps.hpp"
#include "bench/support/fixture.hpp"
#include "bench/support/layout.hpp"
#include "bench/support/measure.hpp"
#include "bench/support/series.hpp"

namespace orbitkit::bench {
namespace {

// A Box2D world of circle bodies (mass 1, no gravity) at the layout's positions.
class RawBox2D final : public Fixture {
 public:
  RawBox2D(int inside, int outside) : layout(MakeLayout2D(inside, outside)) { balls.Step(); }

  Layout2D layout;
  RawBalls2D balls{layout.positions, Vec2f(0.0f)};
};

RawBox2D& SceneFor(const benchmark::State& state) {
  return Shared<RawBox2D>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

// The drifting balls of the step cases.
class DriftingBox2D final : public Fixture {
 public:
  DriftingBox2D(int inside, int outside) : layout(MakeLayout2D(inside, outside)), world(layout) {}
  Layout2D layout;
  RawDrift2D world;
};

// QueryAABB on the circle's bounds, b2TestOverlap against the circle, ApplyForceToCenter.
void BM_Box2D_Query(benchmark::State& state) {
  RawBox2D& s = SceneFor(state);
  struct Push final : b2QueryCallback {
    b2CircleShape probe;
    b2Transform identity;
    int found = 0;
    bool ReportFixture(b2Fixture* f) override {
      b2Body* body = f->GetBody();
      if (b2TestOverlap(&probe, 0, f->GetShape(), 0, identity, body->GetTransform())) {
        body->ApplyForceToCenter(kPower * body->GetPosition(), true);
        ++found;
      }
      return true;
    }
  };
  const float r = s.layout.queryRadius;
  MeasureQuery(
      state,
      [&] {
        Push push;
        push.probe.m_radius = r;
        push.identity.SetIdentity();
        b2AABB box;
        box.lowerBound.Set(-r, -r);
        box.upperBound.Set(r, r);
        s.balls.world.QueryAABB(&push, box);
        return push.found;
      },
      s.layout.inside);
}
ORBITKIT_BENCH_CASE(kBox2D, BM_Box2D_Query);

// One world step; every body drifts, so none sleeps.
void BM_Box2D_Step(benchmark::State& state) {
  auto& s =
      Shared<DriftingBox2D>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  MeasureStep(
      state, [&] { s.world.Step(); }, s.layout.positions.size());
}
ORBITKIT_BENCH_CASE(kBox2DStep, BM_Box2D_Step);

}  // namespace
}  // namespace orbitkit::bench
