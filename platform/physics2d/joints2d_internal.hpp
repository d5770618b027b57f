#pragma once
// Private to platform/physics2d: the Box2D side of the 2D joints. The world
// (PhysicsWorld2D::Impl::Joints()) owns one Joints2D; each joint component in the world has a
// JointNode2D, which holds the b2Joint while the joint is in the simulation.

#include <memory>
#include <vector>

#include "platform/physics2d/joint_kinds2d.hpp"
#include "platform/physics2d/world2d_internal.hpp"
#include "platform/scene/joint_records.hpp"

namespace orbitkit::detail2d {

struct JointNode2D : JointNodeBase<Joint2D, Rigidbody2D, Joints2D> {
  b2Joint* engineJoint = nullptr;  // while in the engine; body B is the ground for the world
  bool collisionOff = false;
};

// The components' records (Add, Remove, Changed; the world's BodyEntered, BodyLeaving, called
// before Box2D deletes a body's joints with it, and Clear) come from JointRecords.
class Joints2D : public JointRecords<Joints2D, JointNode2D, Joint2D, Rigidbody2D> {
 public:
  explicit Joints2D(PhysicsWorld2D::Impl& world);
  ~Joints2D();
  Joints2D(const Joints2D&) = delete;
  Joints2D& operator=(const Joints2D&) = delete;

  // A target joint in the engine follows its target at once; false when it is not in it.
  bool MoveTarget(TargetJoint2D& joint);
  void BeforeStep();
  void AfterStep(float dt);
  void DispatchBreaks();

  Vec2f ReactionForce(const JointNode2D& node) const;
  float ReactionTorque(const JointNode2D& node) const;

 private:
  friend class JointRecords<Joints2D, JointNode2D, Joint2D, Rigidbody2D>;
  void Build(JointNode2D& node);
  void TakeOut(JointNode2D& node);
  b2Body& Ground();

  PhysicsWorld2D::Impl& world_;
  b2Body* ground_ = nullptr;   // the static body of joints connected to the world
  float inverseStep_ = 50.0f;  // 1 / the last step's dt
};

}  // namespace orbitkit::detail2d
