#pragma once
// Private to platform/physics3d: the Bullet side of the 3D joints. The world (World::Joints())
// owns one Joints3D; each joint component in the world has a JointNode, which holds the Bullet
// constraint while the joint is in the simulation.

#include <memory>
#include <vector>

#include "platform/physics3d/joint_kinds.hpp"
#include "platform/physics3d/world_internal.hpp"
#include "platform/scene/joint_book.hpp"

namespace orbitkit::detail3d {

struct JointNode : JointRecord {
  Joint* component = nullptr;
  Joints3D* owner = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;  // while in the engine
  std::unique_ptr<btJointFeedback> feedback;      // while breakable
  // Built on: the components (for bodies leaving) and the constraint's two bodies, the own one
  // first unless the configurable joint swaps them; B is Bullet's fixed body for the world.
  const Rigidbody* own = nullptr;
  const Rigidbody* connected = nullptr;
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

class Joints3D {
 public:
  explicit Joints3D(World& world);
  ~Joints3D();
  Joints3D(const Joints3D&) = delete;
  Joints3D& operator=(const Joints3D&) = delete;

  // The components' enable, disable and setting changes.
  void Add(Joint& joint);
  void Remove(Joint& joint);
  void Changed(Joint& joint);

  // The world's hooks: a body entered the world, is about to leave it, or changed its mass or
  // centre of mass.
  void BodyEntered();
  void BodyLeaving(const Rigidbody& body);
  void BodyReshaped(const BodyNode& body);
  // Around Bullet's step: queued joints rebuilt and the forces applied before it; projection
  // and broken joints taken out after it.
  void BeforeStep(float dt);
  void AfterStep();
  void DispatchBreaks();
  // Takes every constraint out of Bullet (the world is going).
  void Clear();

  float HingeAngle(const JointNode& node) const;     // radians
  float HingeVelocity(const JointNode& node) const;  // rad/s

 private:
  void Rebuild(JointNode& node);
  bool Ready(JointNode& node);
  void Build(JointNode& node);
  void TakeOut(JointNode& node);
  void ApplyStepWork(JointNode& node, float dt);
  void Project(JointNode& node);
  JointLoad Measure(const JointNode& node) const;

  World& world_;
  JointBook book_;
  std::vector<std::unique_ptr<JointNode>> nodes_;
  // Built joints that need work around each step (springs, free-spinning motors, drive
  // velocities; projection): fixed and plain hinge joints add nothing to a step.
  std::vector<JointNode*> stepWork_;
  std::vector<JointNode*> projecting_;
};

}  // namespace orbitkit::detail3d
