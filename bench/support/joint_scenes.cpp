/*
 * Builds a joint layout out of platform objects, next to a raw-engine copy of the same layout.
 * Each constructor creates one ball per position, then connects the balls by index, runs one step
 * and checks that every joint has entered the simulation. The 3D and 2D scenes follow the same
 * order with their own component types.
 */
#include "bench/support/joint_scenes.hpp"

#include <stdexcept>

#include "bench/support/layout.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/joint_kinds2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/joint_kinds.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace orbitkit::bench {
namespace {

template <class J>
void Limit(J& joint, bool breakable) {
  // Unbreakable cases keep the limits the joint was created with.
  if (!breakable) return;
  joint.BreakForce(kUnreachedBreakLimit);
  joint.BreakTorque(kUnreachedBreakLimit);
}

// The case measures nothing unless every joint is in the simulation.
template <class J>
void CheckSimulated(const std::vector<J*>& joints) {
  // The exception leaves the scene's constructor, so Shared ends up holding no fixture and builds
  // the scene again at the next request.
  for (const J* j : joints)
    if (!j->IsSimulated()) throw std::logic_error("a benchmark joint is not simulated");
}

}  // namespace

// Members are initialised in the order they are declared, so `layout` is complete when `raw` reads
// it. Declaring `raw` first would break this.
JointScene3D::JointScene3D(int shape, int joints, bool breakable)
    : layout(MakeJointLayout(static_cast<JointShape>(shape), joints)),
      raw(layout, static_cast<JointShape>(shape)) {
  Scene& scene = engine.ActiveScene();
  std::vector<Ref<Rigidbody>> bodies;
  std::vector<Joint*> made;
  for (const Vec3f& p : layout.positions) {
    GameObject& o = scene.CreateGameObject("ball");
    o.GetTransform().Position(p);
    o.AddComponent<SphereCollider>().Radius(kBodyRadius);
    Ref<Rigidbody> body = o.AddComponent<Rigidbody>();
    body->UseGravity(false);
    body->Velocity(Vec3f(1.0f, 0.0f, 0.0f));
    bodies.push_back(body);
  }
  // `bodies` was filled in the order of the positions, so the layout's indices apply to it
  // directly. In a chain, ball 2 carries the joint that connects it to ball 1, and ball 0 carries
  // none.
  for (const auto& [own, other] : layout.joints) {
    GameObject& o = bodies[static_cast<std::size_t>(own)]->GetGameObject();
    Joint* joint = nullptr;
    if (static_cast<JointShape>(shape) == JointShape::Chain) {
      joint = &o.AddComponent<FixedJoint>();
    } else {
      auto& hinge = o.AddComponent<HingeJoint>();
      hinge.Axis(Vec3f(0, 0, 1));
      joint = &hinge;
    }
    Limit(*joint, breakable);
    joint->ConnectedBody(bodies[static_cast<std::size_t>(other)]);
    made.push_back(joint);
  }
  Step();  // the constraints are made at the first step
  CheckSimulated(made);
}

JointScene2D::JointScene2D(int shape, int joints, bool breakable)
    : layout(MakeJointLayout(static_cast<JointShape>(shape), joints)),
      raw(layout, static_cast<JointShape>(shape)) {
  Scene& scene = engine.ActiveScene();
  std::vector<Ref<Rigidbody2D>> bodies;
  std::vector<Joint2D*> made;
  for (const Vec3f& p : layout.positions) {
    GameObject& o = scene.CreateGameObject("ball");
    // The layout's points have z = 0, so the 3D positions serve the plane unchanged.
    o.GetTransform().Position(p);
    o.AddComponent<CircleCollider2D>().Radius(kBodyRadius);
    Ref<Rigidbody2D> body = o.AddComponent<Rigidbody2D>();
    body->GravityScale(0.0f);
    body->Velocity(Vec2f(1.0f, 0.0f));
    bodies.push_back(body);
  }
  for (const auto& [own, other] : layout.joints) {
    GameObject& o = bodies[static_cast<std::size_t>(own)]->GetGameObject();
    Joint2D* joint = nullptr;
    if (static_cast<JointShape>(shape) == JointShape::Chain)
      joint = &o.AddComponent<FixedJoint2D>();
    else
      joint = &o.AddComponent<HingeJoint2D>();
    Limit(*joint, breakable);
    joint->ConnectedBody(bodies[static_cast<std::size_t>(other)]);
    made.push_back(joint);
  }
  // Must come before the check, as in the 3D scene. It advances the platform engine only; `raw` is
  // not stepped here.
  Step();
  CheckSimulated(made);
}

}  // namespace orbitkit::bench
