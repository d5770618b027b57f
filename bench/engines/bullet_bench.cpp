// Bullet called directly, with no platform in between, on the bodies of the shared scenes: what
// a user writing a field by hand against the engine would pay.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/engines/raw_balls.hpp"
#include "bench/engines/raw_steps.hpp"
#include "bench/support/fixture.hpp"
#include "bench/support/layout.hpp"
#include "bench/support/measure.hpp"
#include "bench/support/series.hpp"

namespace orbitkit::bench {
namespace {

// A Bullet world of plain sphere bodies (mass 1, no gravity) at the layout's positions.
class RawBullet final : public Fixture {
 public:
  RawBullet(int inside, int outside) : layout(MakeLayout3D(inside, outside)) {
    balls.Step();
    probe.setCollisionShape(&probeShape);
  }

  Layout3D layout;
  RawBalls3D balls{layout.positions, Vec3f(0.0f)};
  btSphereShape probeShape{layout.queryRadius};
  btCollisionObject probe;  // the query sphere at the origin, not in the world
};

RawBullet& SceneFor(const benchmark::State& state) {
  return Shared<RawBullet>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

// The drifting balls of the step cases.
class DriftingBullet final : public Fixture {
 public:
  DriftingBullet(int inside, int outside) : layout(MakeLayout3D(inside, outside)), world(layout) {}
  Layout3D layout;
  RawDrift3D world;
};

btVector3 PushOf(const btRigidBody& body) {
  return kPower * body.getWorldTransform().getOrigin();  // from the origin, as the platform's
}

// contactTest with the sphere probe; one applyCentralForce per body it reports.
void BM_Bullet_ContactTest(benchmark::State& state) {
  RawBullet& s = SceneFor(state);
  struct Push final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    int found = 0;
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
      const btCollisionObject* other =
          a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
      if (auto* body = const_cast<btRigidBody*>(btRigidBody::upcast(other))) {
        body->applyCentralForce(PushOf(*body));
        ++found;
      }
      return 0;
    }
  };
  MeasureQuery(
      state,
      [&] {
        Push push;
        push.probe = &s.probe;
        s.balls.world.contactTest(&s.probe, push);
        return push.found;
      },
      s.layout.inside);
}
ORBITKIT_BENCH_CASE(kBullet, BM_Bullet_ContactTest);

// The broadphase lower bound: the tree's box test on the sphere's bounds, an exact distance
// check of the two spheres, one force per body.
void BM_Bullet_BroadphaseBound(benchmark::State& state) {
  RawBullet& s = SceneFor(state);
  struct Push final : btBroadphaseAabbCallback {
    float reach2 = 0.0f;
    int found = 0;
    bool process(const btBroadphaseProxy* proxy) override {
      auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
      if (body != nullptr && body->getWorldTransform().getOrigin().length2() <= reach2) {
        body->applyCentralForce(PushOf(*body));
        ++found;
      }
      return true;
    }
  };
  const float r = s.layout.queryRadius;
  const float reach = r + kBodyRadius;
  MeasureQuery(
      state,
      [&] {
        Push push;
        push.reach2 = reach * reach;
        s.balls.broadphase.aabbTest(btVector3(-r, -r, -r), btVector3(r, r, r), push);
        return push.found;
      },
      s.layout.inside);
}
ORBITKIT_BENCH_CASE(kBullet, BM_Bullet_BroadphaseBound);

// One world step; every body drifts, so none sleeps.
void BM_Bullet_Step(benchmark::State& state) {
  auto& s =
      Shared<DriftingBullet>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  MeasureStep(
      state, [&] { s.world.Step(); }, s.layout.positions.size());
}
ORBITKIT_BENCH_CASE(kBulletStep, BM_Bullet_Step);

}  // namespace
}  // namespace orbitkit::bench
