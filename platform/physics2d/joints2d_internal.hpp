#pragma once
// Private to platform/physics2d: the Box2D side of the 2D joints. The world
// (PhysicsWorld2D::Impl::Joints()) owns one Joints2D; each joint component in the world has a
// JointNode2D, which holds the b2Joint while the joint is in the simulation.

#include <memory>
#include <vector>

#include "platform/physics2d/joint_kinds2d.hpp"
#include "platform/physics2d/world2d_internal.hpp"
#include "platform/scene/joint_book.hpp"

namespace orbitkit::detail2d {

struct JointNode2D : JointRecord {
  Joint2D* component = nullptr;
  Joints2D* owner = nullptr;
  b2Joint* engineJoint = nullptr;  // while in the engine
  // Built on (for bodies leaving): the own body and the connected one (none: the ground).
  const Rigidbody2D* own = nullptr;
  const Rigidbody2D* connected = nullptr;
  bool collisionOff = false;
  bool reported = false;  // its invalid setting was logged (again only after a change)
};

class Joints2D {
 public:
  explicit Joints2D(PhysicsWorld2D::Impl& world);
  ~Joints2D();
  Joints2D(const Joints2D&) = delete;
  Joints2D& operator=(const Joints2D&) = delete;

  void Add(Joint2D& joint);
  void Remove(Joint2D& joint);
  void Changed(Joint2D& joint);
  // A target joint in the engine follows its target at once; false when it is not in it.
  bool MoveTarget(TargetJoint2D& joint);

  // The world's hooks: a body entered the world, or is about to leave it (Box2D deletes a body's
  // joints with it: ours go first).
  void BodyEntered();
  void BodyLeaving(const Rigidbody2D& body);
  void BeforeStep();
  void AfterStep(float dt);
  void DispatchBreaks();
  void Clear();

  Vec2f ReactionForce(const JointNode2D& node) const;
  float ReactionTorque(const JointNode2D& node) const;

 private:
  bool Ready(JointNode2D& node);
  void Rebuild(JointNode2D& node);
  void Build(JointNode2D& node);
  void TakeOut(JointNode2D& node);
  b2Body& Ground();

  PhysicsWorld2D::Impl& world_;
  JointBook book_;
  std::vector<std::unique_ptr<JointNode2D>> nodes_;
  b2Body* ground_ = nullptr;   // the static body of joints connected to the world
  float inverseStep_ = 50.0f;  // 1 / the last step's dt
};

}  // namespace orbitkit::detail2d
