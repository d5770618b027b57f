#pragma once
// 3D joints: components that join their object's body to a connected body, or to the world.
// The five kinds (fixed, character, spring, hinge, configurable) are in joint_kinds.hpp; this is
// what they share.
//
// A joint sits on an object with a Rigidbody (added first if missing) and joins that body to
// `ConnectedBody`, or to the world when that is none. Several joints may sit on one object.
//
// Frames. `Anchor` is a point in the own object's local space (its scale applies); `Axis` and
// `SecondaryAxis` are directions there: the joint's frame has X along the axis, Y along the
// secondary axis made square to it, Z = X × Y. A zero axis counts as (1, 0, 0); a secondary axis
// that is zero or parallel to the axis is replaced by (0, 0, 1) (by (0, 1, 0) when that is the
// axis' own direction), so no axis ever makes the frame undefined.
//
// Connecting. The joint holds the bodies where they stand when it connects: when the connected
// body is set (to a body or to none), and when the joint first enters the simulation without one
// set, the joint takes the current pose of its frame relative to the connected body (the world)
// as its rest pose. With `AutoConfigureConnectedAnchor` (on by default) `ConnectedAnchor`
// becomes the anchor's current world point in the connected object's local space (the world's
// when none) and reads back so; setting the anchor, the axes or the switch while connected
// takes the rest pose again. Without it, the given connected anchor is held. Every other value
// takes effect as set, at the next step.
//
// In the simulation. A joint takes part in the simulation while it is enabled on an active
// object, its own body is in the world, its connected body (if one was set) is in the world, and
// its settings are valid. A body leaving the world (disabled, its object deactivated or
// destroyed) takes its joints out first: they stay inert, break nothing and raise nothing, and
// come back with their rest pose if the body returns before the joint is destroyed. A connected
// body that was destroyed leaves the joint inert until another is set. Joints on kinematic
// bodies move nothing between two kinematic bodies and hold a dynamic body to a kinematic one.
//
// Invalid settings (values that are not finite, negative strengths, limits, distances and
// forces, a lower limit above its upper one, the own body as connected body) are logged as an
// error naming the object and the setting; the joint stays out of the simulation until they are
// put right. Angles in settings are degrees.
//
// Breaking. After every step, a joint whose force on its own body exceeds `BreakForce` (N), or
// whose torque about the anchor exceeds `BreakTorque` (N·m), strictly, breaks: it leaves the
// simulation at once; after the 3D and 2D steps and before any overlap or contact moment, each
// broken joint in the order the joints were added raises OnJointBreak(force) on the enabled
// behaviours of its object, and is then destroyed. +inf (the default) never breaks and costs
// nothing per step. (The engine's solver settles a load over a few steps when the anchor lies
// far outside a small body, several times its size away: a break measured meanwhile may come a
// step early or late.)
//
// `EnableCollision` false (the default): the two bodies stop colliding with each other from the
// next step (contacts they had are dropped); true leaves them colliding.
//
// Stored without effect (the engine has nothing that does it): `EnablePreprocessing`,
// `MassScale`, `ConnectedMassScale`, and the kinds' `contactDistance` and `bounceMinVelocity`.

#include <limits>
#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class Rigidbody;
template <class Derived, class Node, class JointT, class BodyT>
class JointRecords;
namespace detail3d {
struct JointNode;
class Joints3D;
}  // namespace detail3d

// A spring on a soft limit: stiffness 0 makes the limit hard.
struct SoftJointLimitSpring {
  float spring = 0.0f;  // N/m, or N·m/rad on angular limits
  float damper = 0.0f;  // N·s/m, or N·m·s/rad
  static void Describe(TypeBuilder<SoftJointLimitSpring>& t);
};

// One limit: an angle in degrees (a distance in metres for a linear limit).
struct SoftJointLimit {
  float limit = 0.0f;
  float bounciness = 0.0f;       // 0..1: the share of the speed kept off the limit
  float contactDistance = 0.0f;  // stored only
  static void Describe(TypeBuilder<SoftJointLimit>& t);
};

class Joint : public Component {
 public:
  static void Describe(TypeBuilder<Joint>& t);

  // None: joined to the world.
  Ref<Rigidbody> ConnectedBody() const { return connectedBody_; }
  void ConnectedBody(Ref<Rigidbody> body);
  Vec3f Anchor() const { return anchor_; }
  void Anchor(const Vec3f& anchor);
  Vec3f ConnectedAnchor() const { return connectedAnchor_; }
  void ConnectedAnchor(const Vec3f& anchor);
  bool AutoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void AutoConfigureConnectedAnchor(bool automatic);
  Vec3f Axis() const { return axis_; }
  void Axis(const Vec3f& axis);
  Vec3f SecondaryAxis() const { return secondaryAxis_; }
  void SecondaryAxis(const Vec3f& axis);
  float BreakForce() const { return breakForce_; }
  void BreakForce(float force);
  float BreakTorque() const { return breakTorque_; }
  void BreakTorque(float torque);
  bool EnableCollision() const { return enableCollision_; }
  void EnableCollision(bool enable) { Set(enableCollision_, enable); }
  bool EnablePreprocessing() const { return enablePreprocessing_; }
  void EnablePreprocessing(bool enable) { enablePreprocessing_ = enable; }
  float MassScale() const { return massScale_; }
  void MassScale(float scale) { massScale_ = scale; }
  float ConnectedMassScale() const { return connectedMassScale_; }
  void ConnectedMassScale(float scale) { connectedMassScale_ = scale; }

  // True while the joint takes part in the simulation.
  bool IsSimulated() const;

  enum class Kind { Fixed, Character, Spring, Hinge, Configurable };
  virtual Kind GetKind() const = 0;
  // The first invalid setting as "<stored name> <what is wrong>", or empty: the rules of the
  // joint's kind after the common ones.
  std::string InvalidSetting() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual std::string InvalidKindSetting() const { return {}; }
  // True when the axes are world directions, read when the joint connects.
  virtual bool AxesInWorldSpace() const { return false; }
  // Assigns a setting and tells the world (the joint is rebuilt at the next step).
  template <class T>
  void Set(T& setting, const T& value) {
    setting = value;
    Changed();
  }
  void Changed();
  // Takes the rest pose (see Connecting above) from the objects' current poses.
  void Connect();
  bool IsConnected() const { return connected_; }
  detail3d::JointNode* Node() const { return node_; }

 private:
  friend class detail3d::Joints3D;
  template <class Derived, class Node, class JointT, class BodyT>
  friend class JointRecords;

  Ref<Rigidbody> connectedBody_;
  Vec3f anchor_{0.0f};
  Vec3f connectedAnchor_{0.0f};
  bool autoConfigureConnectedAnchor_ = true;
  Vec3f axis_{1.0f, 0.0f, 0.0f};
  Vec3f secondaryAxis_{0.0f, 1.0f, 0.0f};
  float breakForce_ = std::numeric_limits<float>::infinity();
  float breakTorque_ = std::numeric_limits<float>::infinity();
  bool enableCollision_ = false;
  bool enablePreprocessing_ = true;
  float massScale_ = 1.0f;
  float connectedMassScale_ = 1.0f;

  // Run-time state: the rest pose, kept while the joint leaves and re-enters the simulation.
  bool connected_ = false;
  Quatf ownFrame_{};        // the joint frame's rotation in the own object's frame
  Quatf connectedFrame_{};  // and at rest in the connected object's (the world's) frame
  detail3d::JointNode* node_ = nullptr;
};

// The joint frame's rotation in its object's frame, from an axis and a secondary axis (the
// rules above).
Quatf JointFrameRotation(const Vec3f& axis, const Vec3f& secondaryAxis);

}  // namespace orbitkit
