#pragma once
// 2D joints: components that join their object's Rigidbody2D to a connected body, or to the
// world. The nine kinds are in joint_kinds2d.hpp; this is what they share.
//
// A joint sits on an object with a Rigidbody2D (added first if missing) and joins that body to
// `ConnectedBody`, or to a static ground body of the world when that is none. Several joints may
// sit on one object. Anchors are points in their object's local x, y (scale applies). Angles
// are degrees, counter-clockwise positive.
//
// Connecting. The joint holds the bodies where they stand when it connects: when the connected
// body is set (to a body or to none), and when it first enters the simulation without one set,
// it takes the bodies' relative angle as its rest angle and, with
// `AutoConfigureConnectedAnchor` (on by default), makes `ConnectedAnchor` the anchor's current
// world point in the connected object's local space (the world's when none), which then reads
// back so. Setting the anchor or the switch while connected does it again. Every other value
// takes effect as set, at the next step (a spring or distance joint keeps the distance it is
// given).
//
// In the simulation. A joint takes part in the simulation while it is enabled on an active
// object, its own body is in the world, its connected body (if one was set) is in the world, and
// its settings are valid. A body leaving the world takes its joints out first: they stay inert,
// break nothing, raise nothing, and come back with their rest pose if the body returns before
// the joint is destroyed. A connected body that was destroyed leaves the joint inert until
// another is set. Joints act between the bodies as their types allow (static and kinematic
// bodies are not moved by a joint).
//
// Invalid settings (values that are not finite, negative distances, forces, frequencies and
// damping ratios, a correction scale outside 0..1, the own body as connected body) are logged as
// an error naming the object and the setting; the joint stays out of the simulation until they
// are put right. A lower limit above its upper one is used as the ordered pair (the values are
// kept as given).
//
// Breaking. After every step a joint whose reaction force on its body exceeds `BreakForce` (N),
// or whose reaction torque exceeds `BreakTorque` (N·m), strictly, breaks: it leaves the
// simulation at once; after the 3D and 2D steps and before any overlap or contact moment, each
// broken joint in the order the joints were added raises OnJointBreak2D(joint) on the enabled
// behaviours of its object, and is then destroyed. +inf (the default) never breaks and costs
// nothing per step.
//
// `EnableCollision` false (the default): the two bodies stop colliding with each other from the
// next step; true leaves them colliding.

#include <limits>
#include <string>

#include "platform/physics2d/physics2d_types.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

template <class Derived, class Node, class JointT, class BodyT>
class JointRecords;
namespace detail2d {
struct JointNode2D;
class Joints2D;
}  // namespace detail2d

class Joint2D : public Component {
 public:
  static void Describe(TypeBuilder<Joint2D>& t);

  // None: joined to the world.
  Ref<Rigidbody2D> ConnectedBody() const { return connectedBody_; }
  void ConnectedBody(Ref<Rigidbody2D> body);
  bool EnableCollision() const { return enableCollision_; }
  void EnableCollision(bool enable) { Set(enableCollision_, enable); }
  float BreakForce() const { return breakForce_; }
  void BreakForce(float force) { Set(breakForce_, force); }
  float BreakTorque() const { return breakTorque_; }
  void BreakTorque(float torque) { Set(breakTorque_, torque); }

  // True while the joint takes part in the simulation.
  bool IsSimulated() const;
  // The force (N) and torque (N·m) the joint put on its body in the last step; 0 out of it.
  Vec2f ReactionForce() const;
  float ReactionTorque() const;

  enum class Kind { Fixed, Spring, Distance, Friction, Hinge, Relative, Slider, Target, Wheel };
  virtual Kind GetKind() const = 0;
  // The first invalid setting as "<stored name> <what is wrong>", or empty.
  std::string InvalidSetting() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual std::string InvalidKindSetting() const { return {}; }
  // The kind's part of connecting, after the rest angle (own and connected: the objects'
  // transforms; connected is null for the world).
  virtual void ConnectKind(const Transform& /*own*/, const Transform* /*connected*/) {}
  template <class T>
  void Set(T& setting, const T& value) {
    setting = value;
    Changed();
  }
  void Changed();
  void Connect();
  bool IsConnected() const { return connected_; }
  detail2d::JointNode2D* Node() const { return node_; }

 private:
  friend class detail2d::Joints2D;
  template <class Derived, class Node, class JointT, class BodyT>
  friend class JointRecords;
  Ref<Rigidbody2D> connectedBody_;
  bool enableCollision_ = false;
  float breakForce_ = std::numeric_limits<float>::infinity();
  float breakTorque_ = std::numeric_limits<float>::infinity();

  // Run-time state: the rest pose, kept while the joint leaves and re-enters the simulation.
  bool connected_ = false;
  float restAngle_ = 0.0f;  // radians: the connected body's angle minus the own one
  detail2d::JointNode2D* node_ = nullptr;
};

// The joints with an anchor on each body.
class AnchoredJoint2D : public Joint2D {
 public:
  static void Describe(TypeBuilder<AnchoredJoint2D>& t);

  Vec2f Anchor() const { return anchor_; }
  void Anchor(Vec2f anchor);
  Vec2f ConnectedAnchor() const { return connectedAnchor_; }
  void ConnectedAnchor(Vec2f anchor);
  bool AutoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void AutoConfigureConnectedAnchor(bool automatic);

 protected:
  std::string InvalidKindSetting() const override;
  virtual std::string InvalidAnchoredSetting() const { return {}; }
  void ConnectKind(const Transform& own, const Transform* connected) override;
  // The anchored kind's part of connecting, after the connected anchor.
  virtual void ConnectAnchored(const Transform& /*own*/) {}

 private:
  friend class detail2d::Joints2D;
  Vec2f anchor_{0.0f};
  Vec2f connectedAnchor_{0.0f};
  bool autoConfigureConnectedAnchor_ = true;
};

}  // namespace orbitkit
