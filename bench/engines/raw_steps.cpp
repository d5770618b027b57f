/*
 * Steps two kinds of world on each engine: balls drifting without gravity, and a pile of mixed
 * shapes falling onto a static floor. The drift worlds reuse the raw ball worlds and take their
 * first step in the constructor. The pile worlds are assembled here and stay unstepped until Step
 * is called, so TouchingPairs reports 0 before that.
 */
#include "bench/engines/raw_steps.hpp"

#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "bench/engines/raw_balls.hpp"
#include "platform/physics2d/physics_material2d.hpp"
#include "platform/physics3d/physics_material.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace orbitkit::bench {

struct RawDrift3D::World : RawBalls3D {
  using RawBalls3D::RawBalls3D;
};

RawDrift3D::RawDrift3D(const Layout3D& layout) : world_(std::make_unique<World>(layout.positions)) {
  Step();
}

RawDrift3D::~RawDrift3D() = default;

void RawDrift3D::Step() {
  world_->Step();
}

struct RawDrift2D::World : RawBalls2D {
  using RawBalls2D::RawBalls2D;
};

RawDrift2D::RawDrift2D(const Layout2D& layout) : world_(std::make_unique<World>(layout.positions)) {
  Step();
}

RawDrift2D::~RawDrift2D() = default;

void RawDrift2D::Step() {
  world_->Step();
}

// The world holds pointers to the members declared above it, so they must be built before it and
// outlive it. Bodies of the same kind share one shape object.
struct RawPile3D::World {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btSphereShape sphere{kPileRadius};
  btBoxShape box{btVector3(kPileHalfSize, kPileHalfSize, kPileHalfSize)};
  // Bullet's capsule height spans only the cap centres, so both radii come off the full height: 2
  // high with radius 0.5 gives 1.
  btCapsuleShape capsule{kPileCapsuleRadius, kPileCapsuleHeight - 2.0f * kPileCapsuleRadius};
  btBoxShape floorShape{btVector3(kPileFloor3D, kPileFloorHalf, kPileFloor3D)};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
};

RawPile3D::RawPile3D(const std::vector<PileBody>& pile) : world_(std::make_unique<World>()) {
  World& w = *world_;
  w.world.setGravity(btVector3(0, -9.81f, 0));
  // Bullet multiplies the two frictions where the platform averages them.
  const float friction = std::sqrt(PhysicsMaterial::kDefaultFriction);
  // The platform's angular drag d divides the spin by 1 + d·dt each step; Bullet's damping c
  // scales it by (1 - c)^dt.
  const float drag = 0.05f;
  // Solves (1 - c)^dt = 1 / (1 + d·dt) for c. With a step of 0.02, the factor per step is 1 /
  // 1.001, its 50th power is about 0.951, and c is about 0.049.
  const float damping = 1.0f - std::pow(1.0f / (1.0f + drag * kPileStep), 1.0f / kPileStep);
  const auto add = [&](btCollisionShape& shape, float mass, const Vec3f& at) {
    btVector3 inertia(0, 0, 0);
    // Mass 0 makes a body static in Bullet, and its inertia stays zero.
    if (mass > 0.0f) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform.setOrigin(btVector3(at.x, at.y, at.z));
    info.m_friction = friction;
    info.m_restitution = PhysicsMaterial::kDefaultBounciness;
    info.m_angularDamping = mass > 0.0f ? damping : 0.0f;
    info.m_linearSleepingThreshold = 0.1f;  // the platform's thresholds
    info.m_angularSleepingThreshold = 0.1f;
    auto body = std::make_unique<btRigidBody>(info);
    w.world.addRigidBody(body.get());
    w.bodies.push_back(std::move(body));
  };
  // Sunk by its half height, so the floor's top face lies at y = 0.
  add(w.floorShape, 0.0f, Vec3f(0.0f, -kPileFloorHalf, 0.0f));
  for (const PileBody& b : pile) {
    btCollisionShape& shape = b.shape == PileShape::Sphere
                                  ? static_cast<btCollisionShape&>(w.sphere)
                              : b.shape == PileShape::Box ? static_cast<btCollisionShape&>(w.box)
                                                          : w.capsule;
    add(shape, 1.0f, b.position);
  }
}

// Bodies is the last member and would be freed before the world, which would then hold dangling
// pointers; hence they are taken out first.
RawPile3D::~RawPile3D() {
  for (auto& b : world_->bodies)
    world_->world.removeRigidBody(b.get());
}

void RawPile3D::Step() {
  // With 0 substeps allowed, Bullet advances once by exactly the time passed and accumulates no
  // remainder.
  world_->world.stepSimulation(kPileStep, 0, kPileStep);
}

int RawPile3D::TouchingPairs() const {
  int n = 0;
  const btCollisionDispatcher& d = world_->dispatcher;
  // A manifold can outlive its contact points while the bounds of a pair still overlap, so empty
  // ones are not counted.
  for (int i = 0; i < d.getNumManifolds(); ++i)
    if (d.getManifoldByIndexInternal(i)->getNumContacts() > 0) ++n;
  return n;
}

struct RawPile2D::World {
  b2World world{b2Vec2(0.0f, -9.81f)};
};

RawPile2D::RawPile2D(const std::vector<PileBody>& pile) : world_(std::make_unique<World>()) {
  b2World& world = world_->world;
  // A b2BodyDef is static by default, which keeps the floor in place.
  b2BodyDef floorDef;
  floorDef.position.Set(0.0f, -kPileFloorHalf);
  b2PolygonShape floorShape;
  floorShape.SetAsBox(kPileFloor2D, kPileFloorHalf);
  b2FixtureDef floorFixture;
  floorFixture.shape = &floorShape;
  // Box2D takes the square root of the product of two frictions, so equal values combine to
  // themselves and need no conversion as in 3D.
  floorFixture.friction = PhysicsMaterial2D::kDefaultFriction;
  world.CreateBody(&floorDef)->CreateFixture(&floorFixture);
  b2CircleShape circle;
  circle.m_radius = kPileRadius;
  b2PolygonShape square;
  square.SetAsBox(kPileHalfSize, kPileHalfSize);
  for (const PileBody& b : pile) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(b.position.x, b.position.y);
    b2FixtureDef fixture;
    const bool round = b.shape == PileShape::Sphere;
    // Any shape other than Sphere becomes the square.
    fixture.shape = round ? static_cast<const b2Shape*>(&circle) : &square;
    const float area =
        round ? b2_pi * kPileRadius * kPileRadius : 4.0f * kPileHalfSize * kPileHalfSize;
    // Box2D derives mass as density times area: a half size of 0.25 gives area 0.25, density 4 and
    // mass 1.
    fixture.density = 1.0f / area;  // mass 1
    fixture.friction = PhysicsMaterial2D::kDefaultFriction;
    fixture.restitution = PhysicsMaterial2D::kDefaultBounciness;
    world.CreateBody(&def)->CreateFixture(&fixture);
  }
}

RawPile2D::~RawPile2D() = default;

void RawPile2D::Step() {
  world_->world.Step(kPileStep, 8, 3);
}

int RawPile2D::TouchingPairs() const {
  int n = 0;
  // The list also holds pairs whose bounds merely overlap, so IsTouching picks out the real
  // contacts.
  for (const b2Contact* c = world_->world.GetContactList(); c != nullptr; c = c->GetNext())
    if (c->IsTouching()) ++n;
  return n;
}

}  // namespace orbitkit::bench
