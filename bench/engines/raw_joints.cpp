/*
 * Builds worlds of moving unit-mass balls joined pairwise, either welded (Chain) or hinged about
 * z, once on Bullet and once on Box2D. Each constructor creates the bodies first, because a joint
 * names its two bodies by index into that list, and then runs one step, so the caller's first Step
 * is the world's second.
 */
#include "bench/engines/raw_joints.hpp"

#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "bench/engines/raw_balls.hpp"
#include "bench/support/layout.hpp"
#include "platform/physics3d/joint.hpp"

namespace orbitkit::bench {

struct RawJoints3D::World : RawBalls3D {
  using RawBalls3D::RawBalls3D;
  // Owns the constraints, since the Bullet world keeps only raw pointers. As a member of the
  // derived struct it is freed before the base's bodies.
  std::vector<std::unique_ptr<btTypedConstraint>> constraints;
};

RawJoints3D::RawJoints3D(const JointLayout& layout, JointShape shape)
    : world_(std::make_unique<World>(layout.positions)) {
  World& w = *world_;
  // The hinge's frame: x along the axis (z).
  const Quatf q = JointFrameRotation(Vec3f(0, 0, 1), Vec3f(0, 1, 0));
  const btQuaternion axis(q.x, q.y, q.z, q.w);
  for (const auto& [own, other] : layout.joints) {
    btRigidBody& a = *w.bodies[static_cast<std::size_t>(own)];
    btRigidBody& b = *w.bodies[static_cast<std::size_t>(other)];
    // The bodies start unturned, so this world-space difference is also a point in b's local
    // frame. With a at x = 2 and b at x = 1 it is 1, and both pivots meet at a's centre with no
    // initial error.
    const btVector3 offset = a.getWorldTransform().getOrigin() - b.getWorldTransform().getOrigin();
    std::unique_ptr<btGeneric6DofSpring2Constraint> c;
    if (shape == JointShape::Chain) {
      c = std::make_unique<btFixedConstraint>(a, b, btTransform::getIdentity(),
                                              btTransform(btQuaternion::getIdentity(), offset));
    } else {
      c = std::make_unique<btGeneric6DofSpring2Constraint>(
          a, b, btTransform(axis, btVector3(0, 0, 0)), btTransform(axis, offset), RO_XYZ);
      // Axes 0 to 2 are linear and 3 to 5 angular; equal limits lock an axis.
      for (int i : {0, 1, 2, 4, 5})
        c->setLimit(i, 0, 0);
      // A lower limit above the upper one frees the axis, here the turn about the frame's x.
      c->setLimit(3, 1, -1);
    }
    for (int i = 0; i < 6; ++i)
      c->setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, i);
    // True turns off collision between the two joined bodies.
    w.world.addConstraint(c.get(), true);
    w.constraints.push_back(std::move(c));
  }
  Step();
}

RawJoints3D::~RawJoints3D() {
  // The constraints go before the bodies they join.
  for (auto& c : world_->constraints)
    world_->world.removeConstraint(c.get());
}

void RawJoints3D::Step() {
  world_->Step();
}

struct RawJoints2D::World {
  b2World world{b2Vec2(0.0f, 0.0f)};
  // Borrowed pointers for index lookup; the b2World owns bodies and joints and frees them itself.
  std::vector<b2Body*> bodies;
};

RawJoints2D::RawJoints2D(const JointLayout& layout, JointShape shape)
    : world_(std::make_unique<World>()) {
  World& w = *world_;
  b2CircleShape circle;
  circle.m_radius = kBodyRadius;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.density = 1.0f / (b2_pi * kBodyRadius * kBodyRadius);
  for (const Vec3f& p : layout.positions) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(p.x, p.y);
    def.linearVelocity.Set(1.0f, 0.0f);
    b2Body* body = w.world.CreateBody(&def);
    body->CreateFixture(&fixture);
    w.bodies.push_back(body);
  }
  for (const auto& [own, other] : layout.joints) {
    b2Body* a = w.bodies[static_cast<std::size_t>(own)];
    b2Body* b = w.bodies[static_cast<std::size_t>(other)];
    const b2Vec2 offset = a->GetPosition() - b->GetPosition();
    if (shape == JointShape::Chain) {
      b2WeldJointDef d;
      d.bodyA = a;
      d.bodyB = b;
      // localAnchorA keeps its default of zero, so the anchor is a's centre seen from both bodies.
      d.localAnchorB = offset;
      w.world.CreateJoint(&d);
    } else {
      b2RevoluteJointDef d;  // the platform's hinge measures its own body against the other
      d.bodyA = b;
      d.bodyB = a;
      d.localAnchorA = offset;
      w.world.CreateJoint(&d);
    }
  }
  Step();
}

RawJoints2D::~RawJoints2D() = default;

void RawJoints2D::Step() {
  world_->world.Step(0.02f, 8, 3);
}

}  // namespace orbitkit::bench
