#pragma once
// Private to the raw-engine cases: a Bullet (RawBalls3D) or Box2D (RawBalls2D) world without
// gravity holding unit-mass balls at the given positions, all moving at `velocity` (the queries'
// still balls, the drifting-step and joint cases' balls along +x). RawBalls3D removes its bodies
// from the world when destroyed; anything else added to the world goes first.

#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/support/layout.hpp"
#include "platform/scene/math.hpp"

namespace orbitkit::bench {

struct RawBalls3D {
  explicit RawBalls3D(const std::vector<Vec3f>& positions, Vec3f velocity = Vec3f(1, 0, 0)) {
    world.setGravity(btVector3(0, 0, 0));
    btVector3 inertia(0, 0, 0);
    ball.calculateLocalInertia(1.0f, inertia);
    for (const Vec3f& p : positions) {
      btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &ball, inertia);
      info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
      auto body = std::make_unique<btRigidBody>(info);
      body->setLinearVelocity(btVector3(velocity.x, velocity.y, velocity.z));
      world.addRigidBody(body.get());
      bodies.push_back(std::move(body));
    }
  }
  ~RawBalls3D() {
    for (auto& b : bodies)
      world.removeRigidBody(b.get());
  }
  RawBalls3D(const RawBalls3D&) = delete;
  RawBalls3D& operator=(const RawBalls3D&) = delete;

  void Step() { world.stepSimulation(0.02f, 0, 0.02f); }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btSphereShape ball{kBodyRadius};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
};

struct RawBalls2D {
  explicit RawBalls2D(const std::vector<Vec2f>& positions, Vec2f velocity = Vec2f(1, 0)) {
    b2CircleShape circle;
    circle.m_radius = kBodyRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1.0f / (b2_pi * kBodyRadius * kBodyRadius);
    for (const Vec2f& p : positions) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(p.x, p.y);
      def.linearVelocity.Set(velocity.x, velocity.y);
      world.CreateBody(&def)->CreateFixture(&fixture);
    }
  }

  void Step() { world.Step(0.02f, 8, 3); }

  b2World world{b2Vec2(0.0f, 0.0f)};
};

}  // namespace orbitkit::bench
