#pragma once
// Private to platform/physics3d: the Bullet side of the 3D joints. The world (World::Joints())
// owns one Joints3D; each joint component in the world has a JointNode, which holds the Bullet
// constraint while the joint is in the simulation.

#include <memory>
#include <vector>

#include "platform/physics3d/joint_kinds.hpp"
#include "platform/physics3d/world_internal.hpp"
#include "platform/scene/joint_records.hpp"

namespace orbitkit::detail3d {

struct JointNode : JointNodeBase<Joint, Rigidbody, Joints3D> {
  std::unique_ptr<btTypedConstraint> constraint;  // while in the engine
  // What Bullet measured in the last step, while the joint is breakable (`measured`): kept in the
  // record, which the break check reads anyway.
  btJointFeedback feedback;
  bool measured = false;
  bool spring = false;  // a spring joint (its own force is measured, not the constraint's)
  // The constraint's two bodies, the own one first unless the configurable joint swaps them; B
  // is Bullet's fixed body for the world.
  btRigidBody* bodyA = nullptr;
  btRigidBody* bodyB = nullptr;
  bool ownIsA = true;
  btTransform frameA = btTransform::getIdentity();  // in bodyA's centre-of-mass frame
  btTransform frameB = btTransform::getIdentity();
  bool collisionOff = false;
  bool reported = false;     // its invalid setting was logged (again only after a change)
  float springForce = 0.0f;  // spring kind: the force applied before the last step

  btRigidBody& OwnBody() const { return ownIsA ? *bodyA : *bodyB; }
  const btTransform& OwnFrame() const { return ownIsA ? frameA : frameB; }
};

// The components' records (Add, Remove, Changed; the world's BodyEntered, BodyLeaving and Clear)
// come from JointRecords.
class Joints3D : public JointRecords<Joints3D, JointNode, Joint, Rigidbody> {
 public:
  explicit Joints3D(World& world);
  ~Joints3D();
  Joints3D(const Joints3D&) = delete;
  Joints3D& operator=(const Joints3D&) = delete;

  // The world's hook for a body whose mass or centre of mass changed.
  void BodyReshaped(const BodyNode& body);
  // Around Bullet's step: queued joints rebuilt and the forces applied before it; projection
  // and broken joints taken out after it.
  void BeforeStep(float dt);
  void AfterStep();
  void DispatchBreaks();

  // Whether a built joint moves bodies after the step (projection).
  bool Projecting() const { return !projecting_.empty(); }
  float HingeAngle(const JointNode& node) const;     // radians
  float HingeVelocity(const JointNode& node) const;  // rad/s

 private:
  friend class JointRecords<Joints3D, JointNode, Joint, Rigidbody>;
  void Build(JointNode& node);
  void TakeOut(JointNode& node);
  void ApplyStepWork(JointNode& node, float dt);
  void Project(JointNode& node);
  JointLoad Measure(const JointNode& node) const;

  World& world_;
  // Built joints that need work around each step (springs, free-spinning motors, drive
  // velocities; projection): fixed and plain hinge joints add nothing to a step.
  std::vector<JointNode*> stepWork_;
  std::vector<JointNode*> projecting_;
};

}  // namespace orbitkit::detail3d
