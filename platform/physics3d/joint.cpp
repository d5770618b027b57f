// The 3D joint components: stored settings, connecting, and the rules of valid settings. The
// simulation side is in joints3d.cpp.
#include "platform/physics3d/joint.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics3d/joint_kinds.hpp"
#include "platform/physics3d/joints3d_internal.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/joint_book.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {

// ---------------------------------------------------------------------------------------------
// Frames

Quatf JointFrameRotation(const Vec3f& axis, const Vec3f& secondaryAxis) {
  // Dividing by the length means only the direction counts: (0, 0, 5) gives x = (0, 0, 1). At 1e-6
  // or shorter the division would blow up rounding noise, so kRight stands in; a NaN length also
  // fails the comparison and ends there.
  const float length = glm::length(axis);
  const Vec3f x = length > 1e-6f ? axis / length : kRight;
  // The secondary axis made square to x; a zero or parallel one gives way to a fixed choice.
  Vec3f y = secondaryAxis - glm::dot(secondaryAxis, x) * x;
  // The threshold grows with the secondary axis, because subtracting a long, nearly parallel
  // vector leaves a residue of rounding error that has no real direction: at length 1000 the part
  // square to x must exceed 0.001. Writing the test as a negated "greater than" sends NaN to the
  // fallback too.
  if (!(glm::length(y) > 1e-6f * std::max(1.0f, glm::length(secondaryAxis)))) {
    // The fallback must not be near parallel to x itself. Forward is used until x comes within
    // about 26° of it (|x.z| of 0.9), so the square part keeps a length of at least about 0.43 and
    // the normalize below is well defined. With axis (0, 0, 1) and secondary (0, 0, 2), y is zero,
    // up takes over, and the frame becomes x = (0, 0, 1), y = (0, 1, 0), z = (-1, 0, 0).
    const Vec3f fallback = std::abs(x.z) < 0.9f ? kForward : kUp;
    y = fallback - glm::dot(fallback, x) * x;
  }
  y = glm::normalize(y);
  // The order x cross y keeps the frame right-handed. The other order would give a mirrored
  // matrix, which no quaternion can represent.
  const Vec3f z = glm::cross(x, y);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

// ---------------------------------------------------------------------------------------------
// Joint

void Joint::Describe(TypeBuilder<Joint>& t) {
  t.Requires<Rigidbody>();
  // The fields are bound to the members, not to the setters, so neither Connect nor Changed is
  // involved here. The names are the ones InvalidSetting uses in its messages.
  t.Field("connectedBody", &Joint::connectedBody_);
  t.Field("anchor", &Joint::anchor_);
  t.Field("connectedAnchor", &Joint::connectedAnchor_);
  t.Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor_);
  t.Field("axis", &Joint::axis_);
  t.Field("secondaryAxis", &Joint::secondaryAxis_);
  // Both break limits default to +inf, so these two fields need the rule that admits it.
  t.Field("breakForce", &Joint::breakForce_).Numbers(NumberRule::AllowInfinity);
  t.Field("breakTorque", &Joint::breakTorque_).Numbers(NumberRule::AllowInfinity);
  t.Field("enableCollision", &Joint::enableCollision_);
  t.Field("enablePreprocessing", &Joint::enablePreprocessing_);
  t.Field("massScale", &Joint::massScale_);
  t.Field("connectedMassScale", &Joint::connectedMassScale_);
}

void Joint::OnEnable() {
  GetScene().System<PhysicsWorld3D>().Internals().Joints().Add(*this);
}

void Joint::OnDisable() {
  // Only the registration ends here. connected_ and the two frames are left alone, which is how
  // the rest pose outlives a disable and enable.
  if (node_ != nullptr) node_->owner->Remove(*this);
}

void Joint::Changed() {
  // Setters may run before the joint is registered; the new value is then simply stored and there
  // is nobody to tell.
  if (node_ != nullptr) node_->owner->Changed(*this);
}

bool Joint::IsSimulated() const {
  // Having a node is not enough: a registered joint can be out of the engine, for example while
  // its settings are invalid.
  return node_ != nullptr && node_->inEngine;
}

// Takes the rest pose from the two transforms as they stand now, writing ownFrame_,
// connectedFrame_ and, in automatic mode, connectedAnchor_. It does not notify the world, so the
// setters follow it with Changed.
void Joint::Connect() {
  const Transform& own = GetTransform();
  const Quatf ownRotation = own.Rotation();
  ownFrame_ = JointFrameRotation(axis_, secondaryAxis_);
  // World axes are turned back into the own object's space, so that ownRotation * ownFrame_ is the
  // joint frame in the world in both modes. The last formula of this method relies on that.
  if (AxesInWorldSpace()) ownFrame_ = glm::normalize(glm::inverse(ownRotation) * ownFrame_);
  const Vec3f anchorWorld = own.TransformPoint(anchor_);
  Quatf connectedRotation{};
  // Three cases: a live body, a reference that was set but no longer resolves, and no reference at
  // all, which means the world. The second returns early, so connectedAnchor_, connectedFrame_ and
  // connected_ keep their values instead of the joint being silently tied to the world.
  if (const Rigidbody* body = connectedBody_.Get()) {
    const Transform& other = body->GetTransform();
    connectedRotation = other.Rotation();
    // With both objects unrotated and unscaled, the own one at (2, 0, 0), the other at (5, 0, 0)
    // and anchor (0, 1, 0), the anchor's world point is (2, 1, 0) and the connected anchor becomes
    // (-3, 1, 0).
    if (autoConfigureConnectedAnchor_) connectedAnchor_ = other.InverseTransformPoint(anchorWorld);
  } else if (connectedBody_.Key().slot != 0) {
    return;  // a destroyed body: nothing to connect to
  } else if (autoConfigureConnectedAnchor_) {
    connectedAnchor_ = anchorWorld;
  }
  // Read right to left: joint frame to own object, to world, to connected object. With default
  // axes, the own body turned 90° about Y and the connected one 30°, the result is a turn of 60°
  // about Y.
  connectedFrame_ = glm::normalize(glm::inverse(connectedRotation) * ownRotation * ownFrame_);
  connected_ = true;
}

void Joint::ConnectedBody(Ref<Rigidbody> body) {
  connectedBody_ = body;
  // Unlike the other setters this connects unconditionally, since choosing a body is itself what
  // makes the connection. It comes before Changed so that the frames are current when the world is
  // told.
  Connect();
  Changed();
}

void Joint::Anchor(const Vec3f& anchor) {
  anchor_ = anchor;
  // Before the first connection the value just waits; Connect reads it when it runs.
  if (connected_) Connect();
  Changed();
}

void Joint::ConnectedAnchor(const Vec3f& anchor) {
  connectedAnchor_ = anchor;
  // In manual mode no new rest pose is needed, because neither frame depends on the connected
  // anchor.
  if (connected_ && autoConfigureConnectedAnchor_) Connect();  // it reads back the computed one
  Changed();
}

void Joint::AutoConfigureConnectedAnchor(bool automatic) {
  autoConfigureConnectedAnchor_ = automatic;
  // Switching to automatic overwrites the connected anchor; switching to manual keeps the last
  // computed one as the held value. Either way the frames are taken again from the current poses.
  if (connected_) Connect();
  Changed();
}

void Joint::Axis(const Vec3f& axis) {
  axis_ = axis;
  // Both frames derive from the axis, so the rest pose moves to the current pose: a hinge standing
  // at 30° counts from 0 again.
  if (connected_) Connect();
  Changed();
}

void Joint::SecondaryAxis(const Vec3f& axis) {
  secondaryAxis_ = axis;
  if (connected_) Connect();
  Changed();
}

void Joint::BreakForce(float force) {
  // Stored unchecked, like the other settings; InvalidSetting judges it later. The limit is no
  // part of the rest pose, so Connect is not called.
  breakForce_ = force;
  Changed();
}

void Joint::BreakTorque(float torque) {
  breakTorque_ = torque;
  Changed();
}

std::string Joint::InvalidSetting() const {
  JointSettingCheck check;
  check.Finite("anchor", anchor_)
      .Finite("connectedAnchor", connectedAnchor_)
      .Finite("axis", axis_)
      .Finite("secondaryAxis", secondaryAxis_)
      .BreakLimit("breakForce", breakForce_)
      .BreakLimit("breakTorque", breakTorque_);
  // The null test comes first because a joint to the world has no body, and that must not count as
  // a match with the own one.
  if (const Rigidbody* body = connectedBody_.Get();
      body != nullptr && body == GetComponent<Rigidbody>())
    check.Fail("connectedBody is the joint's own body");
  // The kind's rules are consulted only once the common ones pass, so a common problem is the one
  // reported. A kind without rules of its own, such as the fixed joint, gets the base's empty
  // answer.
  if (!check.Problem().empty()) return check.Problem();
  return InvalidKindSetting();
}

// ---------------------------------------------------------------------------------------------
// Value types

void SoftJointLimitSpring::Describe(TypeBuilder<SoftJointLimitSpring>& t) {
  t.Field("spring", &SoftJointLimitSpring::spring);
  t.Field("damper", &SoftJointLimitSpring::damper);
}

void SoftJointLimit::Describe(TypeBuilder<SoftJointLimit>& t) {
  t.Field("limit", &SoftJointLimit::limit);
  t.Field("bounciness", &SoftJointLimit::bounciness);
  t.Field("contactDistance", &SoftJointLimit::contactDistance);
}

void JointSpring::Describe(TypeBuilder<JointSpring>& t) {
  t.Field("spring", &JointSpring::spring);
  t.Field("damper", &JointSpring::damper);
  t.Field("targetPosition", &JointSpring::targetPosition);
}

void JointMotor::Describe(TypeBuilder<JointMotor>& t) {
  t.Field("targetVelocity", &JointMotor::targetVelocity);
  t.Field("force", &JointMotor::force);
  t.Field("freeSpin", &JointMotor::freeSpin);
}

void JointLimits::Describe(TypeBuilder<JointLimits>& t) {
  t.Field("min", &JointLimits::min);
  t.Field("max", &JointLimits::max);
  t.Field("bounciness", &JointLimits::bounciness);
  t.Field("bounceMinVelocity", &JointLimits::bounceMinVelocity);
  t.Field("contactDistance", &JointLimits::contactDistance);
}

void JointDrive::Describe(TypeBuilder<JointDrive>& t) {
  t.Field("positionSpring", &JointDrive::positionSpring);
  t.Field("positionDamper", &JointDrive::positionDamper);
  t.Field("maximumForce", &JointDrive::maximumForce);
}

namespace {

// The prefix makes the message point at the nested field, such as "swingLimitSpring.damper".
void CheckSpring(JointSettingCheck& check, const std::string& name, const SoftJointLimitSpring& s) {
  check.NonNegative(name + ".spring", s.spring).NonNegative(name + ".damper", s.damper);
}

// Pass true for nonNegative when one number stands for a symmetric ± range, and false for one end
// of a low/high pair, which may be negative.
void CheckLimit(JointSettingCheck& check, const std::string& name, const SoftJointLimit& l,
                bool nonNegative) {
  check.Finite(name + ".bounciness", l.bounciness);
  if (nonNegative)
    check.NonNegative(name + ".limit", l.limit);
  else
    check.Finite(name + ".limit", l.limit);
}

void CheckDrive(JointSettingCheck& check, const std::string& name, const JointDrive& d) {
  check.NonNegative(name + ".positionSpring", d.positionSpring)
      .NonNegative(name + ".positionDamper", d.positionDamper)
      .NonNegative(name + ".maximumForce", d.maximumForce);
}

// The enum has a fixed 32-bit underlying type, so a variable of it can hold a number such as 7
// that names no entry.
bool KnownMotion(JointMotionKind m) {
  return m == JointMotionKind::Locked || m == JointMotionKind::Limited ||
         m == JointMotionKind::Free;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Kinds

void FixedJoint::Describe(TypeBuilder<FixedJoint>& t) {
  t.Name("FixedJoint");
  t.Base<Joint>();
}

void CharacterJoint::Describe(TypeBuilder<CharacterJoint>& t) {
  t.Name("CharacterJoint");
  t.Base<Joint>();
  t.Field("twistLimitSpring", &CharacterJoint::twistLimitSpring_);
  t.Field("lowTwistLimit", &CharacterJoint::lowTwistLimit_);
  t.Field("highTwistLimit", &CharacterJoint::highTwistLimit_);
  t.Field("swingLimitSpring", &CharacterJoint::swingLimitSpring_);
  t.Field("swing1Limit", &CharacterJoint::swing1Limit_);
  t.Field("swing2Limit", &CharacterJoint::swing2Limit_);
  t.Field("enableProjection", &CharacterJoint::enableProjection_);
  t.Field("projectionDistance", &CharacterJoint::projectionDistance_);
  t.Field("projectionAngle", &CharacterJoint::projectionAngle_);
}

std::string CharacterJoint::InvalidKindSetting() const {
  JointSettingCheck check;
  CheckSpring(check, "twistLimitSpring", twistLimitSpring_);
  CheckLimit(check, "lowTwistLimit", lowTwistLimit_, false);
  CheckLimit(check, "highTwistLimit", highTwistLimit_, false);
  // A twist range of -20 to 70 passes and 10 to -10 fails. Equal ends are valid, as with the
  // defaults of 0 and 0.
  check.Ordered("lowTwistLimit.limit", lowTwistLimit_.limit, "highTwistLimit.limit",
                highTwistLimit_.limit);
  CheckSpring(check, "swingLimitSpring", swingLimitSpring_);
  CheckLimit(check, "swing1Limit", swing1Limit_, true);
  CheckLimit(check, "swing2Limit", swing2Limit_, true);
  // Checked even while projection is switched off. The projection angle is not checked.
  check.NonNegative("projectionDistance", projectionDistance_);
  return check.Problem();
}

void SpringJoint::Describe(TypeBuilder<SpringJoint>& t) {
  t.Name("SpringJoint");
  t.Base<Joint>();
  t.Field("spring", &SpringJoint::spring_);
  t.Field("damper", &SpringJoint::damper_);
  t.Field("minDistance", &SpringJoint::minDistance_);
  t.Field("maxDistance", &SpringJoint::maxDistance_);
  t.Field("tolerance", &SpringJoint::tolerance_);
}

std::string SpringJoint::InvalidKindSetting() const {
  JointSettingCheck check;
  // The tolerance widens the slack band, so a negative one would shrink it: distances 1 and 2 with
  // tolerance 0.025 leave the pair free from 0.975 to 2.025.
  check.NonNegative("spring", spring_)
      .NonNegative("damper", damper_)
      .NonNegative("minDistance", minDistance_)
      .NonNegative("maxDistance", maxDistance_)
      .NonNegative("tolerance", tolerance_)
      .Ordered("minDistance", minDistance_, "maxDistance", maxDistance_);
  return check.Problem();
}

void HingeJoint::Describe(TypeBuilder<HingeJoint>& t) {
  t.Name("HingeJoint");
  t.Base<Joint>();
  t.Field("useSpring", &HingeJoint::useSpring_);
  t.Field("spring", &HingeJoint::spring_);
  t.Field("useMotor", &HingeJoint::useMotor_);
  t.Field("motor", &HingeJoint::motor_);
  t.Field("useLimits", &HingeJoint::useLimits_);
  t.Field("limits", &HingeJoint::limits_);
}

std::string HingeJoint::InvalidKindSetting() const {
  JointSettingCheck check;
  // The use flags are not consulted: limits of 10 to 5 make the hinge invalid even with useLimits
  // off.
  check.NonNegative("spring.spring", spring_.spring)
      .NonNegative("spring.damper", spring_.damper)
      .Finite("spring.targetPosition", spring_.targetPosition)
      .Finite("motor.targetVelocity", motor_.targetVelocity)
      .NonNegative("motor.force", motor_.force)
      .Ordered("limits.min", limits_.min, "limits.max", limits_.max)
      .Finite("limits.bounciness", limits_.bounciness);
  return check.Problem();
}

void ConfigurableJoint::Describe(TypeBuilder<ConfigurableJoint>& t) {
  using C = ConfigurableJoint;
  t.Name("ConfigurableJoint");
  t.Base<Joint>();
  t.Field("xMotion", &C::xMotion_);
  t.Field("yMotion", &C::yMotion_);
  t.Field("zMotion", &C::zMotion_);
  t.Field("angularXMotion", &C::angularXMotion_);
  t.Field("angularYMotion", &C::angularYMotion_);
  t.Field("angularZMotion", &C::angularZMotion_);
  t.Field("linearLimitSpring", &C::linearLimitSpring_);
  t.Field("linearLimit", &C::linearLimit_);
  t.Field("angularXLimitSpring", &C::angularXLimitSpring_);
  t.Field("lowAngularXLimit", &C::lowAngularXLimit_);
  t.Field("highAngularXLimit", &C::highAngularXLimit_);
  t.Field("angularYZLimitSpring", &C::angularYZLimitSpring_);
  t.Field("angularYLimit", &C::angularYLimit_);
  t.Field("angularZLimit", &C::angularZLimit_);
  t.Field("targetPosition", &C::targetPosition_);
  t.Field("targetVelocity", &C::targetVelocity_);
  t.Field("xDrive", &C::xDrive_);
  t.Field("yDrive", &C::yDrive_);
  t.Field("zDrive", &C::zDrive_);
  t.Field("targetRotation", &C::targetRotation_);
  t.Field("targetAngularVelocity", &C::targetAngularVelocity_);
  t.Field("rotationDriveMode", &C::rotationDriveMode_);
  t.Field("angularXDrive", &C::angularXDrive_);
  t.Field("angularYZDrive", &C::angularYZDrive_);
  t.Field("slerpDrive", &C::slerpDrive_);
  t.Field("projectionMode", &C::projectionMode_);
  t.Field("projectionDistance", &C::projectionDistance_);
  t.Field("projectionAngle", &C::projectionAngle_);
  t.Field("configuredInWorldSpace", &C::configuredInWorldSpace_);
  t.Field("swapBodies", &C::swapBodies_);
}

JointMotionKind ConfigurableJoint::Motion(int axis) const {
  // The order of this table is the index contract: Motion(4) is the rotation about Y. Indices
  // outside it are clamped, so -1 reads xMotion_ and 9 reads angularZMotion_.
  const JointMotionKind all[] = {xMotion_,        yMotion_,        zMotion_,
                                 angularXMotion_, angularYMotion_, angularZMotion_};
  return all[std::clamp(axis, 0, 5)];
}

void ConfigurableJoint::ConfiguredInWorldSpace(bool v) {
  configuredInWorldSpace_ = v;
  // Set would not do here: the flag changes what the axes mean, so the frames have to be taken
  // again before the world hears of the change.
  if (IsConnected()) Connect();
  Changed();
}

std::string ConfigurableJoint::InvalidKindSetting() const {
  JointSettingCheck check;
  // Limits and drives further down are checked whatever these motions say, so a bad limit on a
  // Free axis still keeps the joint out.
  for (int axis = 0; axis < 6; ++axis)
    if (!KnownMotion(Motion(axis))) check.Fail("a motion is not Locked, Limited or Free");
  CheckSpring(check, "linearLimitSpring", linearLimitSpring_);
  CheckLimit(check, "linearLimit", linearLimit_, true);
  CheckSpring(check, "angularXLimitSpring", angularXLimitSpring_);
  // Rotation about X has separate low and high ends, which may be negative but must be in order; Y
  // and Z each have one symmetric limit, which may not be negative.
  CheckLimit(check, "lowAngularXLimit", lowAngularXLimit_, false);
  CheckLimit(check, "highAngularXLimit", highAngularXLimit_, false);
  check.Ordered("lowAngularXLimit.limit", lowAngularXLimit_.limit, "highAngularXLimit.limit",
                highAngularXLimit_.limit);
  CheckSpring(check, "angularYZLimitSpring", angularYZLimitSpring_);
  CheckLimit(check, "angularYLimit", angularYLimit_, true);
  CheckLimit(check, "angularZLimit", angularZLimit_, true);
  // The target rotation need only be finite. Demanding unit length would reject the all-zero
  // default, and with it a freshly made joint.
  check.Finite("targetPosition", targetPosition_)
      .Finite("targetVelocity", targetVelocity_)
      .Finite("targetRotation", targetRotation_)
      .Finite("targetAngularVelocity", targetAngularVelocity_)
      .NonNegative("projectionDistance", projectionDistance_);
  CheckDrive(check, "xDrive", xDrive_);
  CheckDrive(check, "yDrive", yDrive_);
  CheckDrive(check, "zDrive", zDrive_);
  CheckDrive(check, "angularXDrive", angularXDrive_);
  CheckDrive(check, "angularYZDrive", angularYZDrive_);
  // All six drives are checked in both rotation modes, so a negative slerp spring is refused even
  // under XAndYZ.
  CheckDrive(check, "slerpDrive", slerpDrive_);
  if (rotationDriveMode_ != RotationDriveKind::XAndYZ &&
      rotationDriveMode_ != RotationDriveKind::Slerp)
    check.Fail("rotationDriveMode is not XAndYZ or Slerp");
  if (projectionMode_ != JointProjectionKind::None &&
      projectionMode_ != JointProjectionKind::PositionAndRotation &&
      projectionMode_ != JointProjectionKind::PositionOnly)
    check.Fail("projectionMode is not None, PositionAndRotation or PositionOnly");
  return check.Problem();
}

}  // namespace orbitkit
