#pragma once
// The five 3D joint kinds. What they share (frames, connecting, lifetime, breaking, collision)
// is in joint.hpp. Angles are degrees, angular speeds degrees per second unless a setting says
// otherwise; a joint's angles are those of the own body turning about the joint's axes relative
// to the connected body (the world), 0 at the rest pose, positive by the right-hand rule.
// Struct values are set whole (a motor, a limit, a drive).

#include <array>
#include <bit>
#include <cstdint>

#include "platform/physics3d/joint.hpp"

namespace orbitkit {

// ---------------------------------------------------------------------------------------------
// Fixed: holds the two bodies in their rest pose.

class FixedJoint final : public Joint {
 public:
  static void Describe(TypeBuilder<FixedJoint>& t);
  Kind GetKind() const override { return Kind::Fixed; }
};

// ---------------------------------------------------------------------------------------------
// Character: a ball joint with limits. The anchors stay together; the own body twists about the
// axis between the low and high twist limits and swings about the secondary axis (swing 1) and
// the third axis (swing 2) within ± their limits. A limit spring of stiffness 0 makes the limits
// hard, above 0 soft. Swing 1 is held below 90° (the engine's frame cannot swing further about
// its middle axis); larger values act as 89.9°. Projection, when on, moves the own body back
// after a step in which its anchor strayed more than `projectionDistance` from the connected
// one; `projectionAngle` is stored only.

class CharacterJoint final : public Joint {
 public:
  static void Describe(TypeBuilder<CharacterJoint>& t);
  Kind GetKind() const override { return Kind::Character; }

  const SoftJointLimitSpring& TwistLimitSpring() const { return twistLimitSpring_; }
  void TwistLimitSpring(const SoftJointLimitSpring& v) { Set(twistLimitSpring_, v); }
  const SoftJointLimit& LowTwistLimit() const { return lowTwistLimit_; }
  void LowTwistLimit(const SoftJointLimit& v) { Set(lowTwistLimit_, v); }
  const SoftJointLimit& HighTwistLimit() const { return highTwistLimit_; }
  void HighTwistLimit(const SoftJointLimit& v) { Set(highTwistLimit_, v); }
  const SoftJointLimitSpring& SwingLimitSpring() const { return swingLimitSpring_; }
  void SwingLimitSpring(const SoftJointLimitSpring& v) { Set(swingLimitSpring_, v); }
  const SoftJointLimit& Swing1Limit() const { return swing1Limit_; }
  void Swing1Limit(const SoftJointLimit& v) { Set(swing1Limit_, v); }
  const SoftJointLimit& Swing2Limit() const { return swing2Limit_; }
  void Swing2Limit(const SoftJointLimit& v) { Set(swing2Limit_, v); }
  bool EnableProjection() const { return enableProjection_; }
  void EnableProjection(bool v) { Set(enableProjection_, v); }
  float ProjectionDistance() const { return projectionDistance_; }
  void ProjectionDistance(float v) { Set(projectionDistance_, v); }
  float ProjectionAngle() const { return projectionAngle_; }
  void ProjectionAngle(float v) { projectionAngle_ = v; }

 protected:
  std::string InvalidKindSetting() const override;

 private:
  SoftJointLimitSpring twistLimitSpring_;
  SoftJointLimit lowTwistLimit_;
  SoftJointLimit highTwistLimit_;
  SoftJointLimitSpring swingLimitSpring_;
  SoftJointLimit swing1Limit_{40.0f};
  SoftJointLimit swing2Limit_{40.0f};
  bool enableProjection_ = false;
  float projectionDistance_ = 0.1f;
  float projectionAngle_ = 180.0f;
};

// ---------------------------------------------------------------------------------------------
// Spring: pulls the anchors together while their distance is outside [minDistance, maxDistance]
// widened by `tolerance` on both sides, with force spring · (excess distance) + damper · (speed
// of separation) along the line between them; rotation is free. The force is applied before
// each step (the engine has no spring with a dead zone), so a stiffness or damper beyond what
// one step can carry (spring above m/dt², damper above m/dt, m the pair's mass along the line)
// acts as that bound. The broken force is that spring force; its torque about the anchor is 0.

class SpringJoint final : public Joint {
 public:
  static void Describe(TypeBuilder<SpringJoint>& t);
  Kind GetKind() const override { return Kind::Spring; }

  float Spring() const { return spring_; }  // N/m
  void Spring(float v) { Set(spring_, v); }
  float Damper() const { return damper_; }  // N·s/m
  void Damper(float v) { Set(damper_, v); }
  float MinDistance() const { return minDistance_; }  // m
  void MinDistance(float v) { Set(minDistance_, v); }
  float MaxDistance() const { return maxDistance_; }  // m
  void MaxDistance(float v) { Set(maxDistance_, v); }
  float Tolerance() const { return tolerance_; }  // m
  void Tolerance(float v) { Set(tolerance_, v); }

 protected:
  std::string InvalidKindSetting() const override;

 private:
  float spring_ = 10.0f;
  float damper_ = 0.2f;
  float minDistance_ = 0.0f;
  float maxDistance_ = 0.0f;
  float tolerance_ = 0.025f;
};

// ---------------------------------------------------------------------------------------------
// Hinge: the own body turns about the axis only. Limits keep the angle in [min, max] (degrees;
// values beyond ±180° act as ±180°, where the engine's frame angles end). The spring pulls
// toward `targetPosition` (degrees) with `spring` N·m/rad and `damper` N·m·s/rad. The motor
// drives the speed toward `targetVelocity` (°/s) with at most `force` N·m; with `freeSpin` it
// only speeds the hinge up, never brakes it (it is switched off in steps where the hinge already
// turns at least that fast).

struct JointSpring {
  float spring = 0.0f;
  float damper = 0.0f;
  float targetPosition = 0.0f;  // degrees
  static void Describe(TypeBuilder<JointSpring>& t);
};

struct JointMotor {
  float targetVelocity = 0.0f;  // degrees per second
  float force = 0.0f;           // N·m
  bool freeSpin = false;
  static void Describe(TypeBuilder<JointMotor>& t);
};

struct JointLimits {
  float min = 0.0f;  // degrees
  float max = 0.0f;
  float bounciness = 0.0f;
  float bounceMinVelocity = 0.2f;  // stored only
  float contactDistance = 0.0f;    // stored only
  static void Describe(TypeBuilder<JointLimits>& t);
};

class HingeJoint final : public Joint {
 public:
  static void Describe(TypeBuilder<HingeJoint>& t);
  Kind GetKind() const override { return Kind::Hinge; }

  bool UseSpring() const { return useSpring_; }
  void UseSpring(bool v) { Set(useSpring_, v); }
  const JointSpring& Spring() const { return spring_; }
  void Spring(const JointSpring& v) { Set(spring_, v); }
  bool UseMotor() const { return useMotor_; }
  void UseMotor(bool v) { Set(useMotor_, v); }
  const JointMotor& Motor() const { return motor_; }
  void Motor(const JointMotor& v) { Set(motor_, v); }
  bool UseLimits() const { return useLimits_; }
  void UseLimits(bool v) { Set(useLimits_, v); }
  const JointLimits& Limits() const { return limits_; }
  void Limits(const JointLimits& v) { Set(limits_, v); }

  // The hinge's angle (degrees, from the rest pose) and speed (°/s); 0 out of the simulation.
  float Angle() const;
  float Velocity() const;

 protected:
  std::string InvalidKindSetting() const override;

 private:
  bool useSpring_ = false;
  JointSpring spring_;
  bool useMotor_ = false;
  JointMotor motor_;
  bool useLimits_ = false;
  JointLimits limits_;
};

// ---------------------------------------------------------------------------------------------
// Configurable: each of the six axes of the joint frame (X, Y, Z along the axis, the secondary
// axis and the third) is Locked, Limited or Free, for movement and for rotation.
//   Limited movement: within ±linearLimit.limit (m) along each limited axis (a box, not a
//   sphere, when several are limited). Limited rotation: X in [lowAngularXLimit,
//   highAngularXLimit], Y within ±angularYLimit (below 90°, as the character's swing 1), Z within
//   ±angularZLimit. Limit springs make the limits soft as on the character joint.
//   Drives: a drive with a position spring or damper pulls its axis toward `targetPosition` (m)
//   or `targetRotation` (relative to the rest pose; the all-zero default counts as no rotation)
//   as a spring on that axis; the rotation drives are angularXDrive and angularYZDrive, or the
//   slerp drive on all three with rotationDriveMode Slerp (spring per axis, not a true slerp).
//   `targetVelocity` (m/s) and `targetAngularVelocity` (rad/s) add damper · target velocity
//   before each step, capped by the drive's `maximumForce`; the springs themselves are not
//   capped (the engine's springs take no limit).
//   `configuredInWorldSpace`: the axes are read as world directions when the joint connects.
//   `swapBodies`: the connected body takes the first place in the engine's constraint.
//   Projection (PositionAndRotation, PositionOnly) moves the own body back after a step as the
//   character joint's does, when all three movements are Locked; `projectionAngle` stored only.

enum class JointMotionKind : std::int32_t { Locked = 0, Limited = 1, Free = 2 };
enum class RotationDriveKind : std::int32_t { XAndYZ = 0, Slerp = 1 };
enum class JointProjectionKind : std::int32_t {
  None = 0,
  PositionAndRotation = 1,
  PositionOnly = 2
};

constexpr auto EnumEntries(JointMotionKind) {
  using E = JointMotionKind;
  return std::array{EnumEntry<E>{E::Locked, "Locked"}, EnumEntry<E>{E::Limited, "Limited"},
                    EnumEntry<E>{E::Free, "Free"}};
}
constexpr auto EnumEntries(RotationDriveKind) {
  using E = RotationDriveKind;
  return std::array{EnumEntry<E>{E::XAndYZ, "XAndYZ"}, EnumEntry<E>{E::Slerp, "Slerp"}};
}
constexpr auto EnumEntries(JointProjectionKind) {
  using E = JointProjectionKind;
  return std::array{EnumEntry<E>{E::None, "None"},
                    EnumEntry<E>{E::PositionAndRotation, "PositionAndRotation"},
                    EnumEntry<E>{E::PositionOnly, "PositionOnly"}};
}

struct JointDrive {
  float positionSpring = 0.0f;  // N/m or N·m/rad
  float positionDamper = 0.0f;  // N·s/m or N·m·s/rad
  // Two steps below the largest finite float: "no cap" that still compares as a number.
  float maximumForce = std::bit_cast<float>(0x7f7ffffdu);
  static void Describe(TypeBuilder<JointDrive>& t);
};

class ConfigurableJoint final : public Joint {
 public:
  static void Describe(TypeBuilder<ConfigurableJoint>& t);
  Kind GetKind() const override { return Kind::Configurable; }

  JointMotionKind XMotion() const { return xMotion_; }
  void XMotion(JointMotionKind v) { Set(xMotion_, v); }
  JointMotionKind YMotion() const { return yMotion_; }
  void YMotion(JointMotionKind v) { Set(yMotion_, v); }
  JointMotionKind ZMotion() const { return zMotion_; }
  void ZMotion(JointMotionKind v) { Set(zMotion_, v); }
  JointMotionKind AngularXMotion() const { return angularXMotion_; }
  void AngularXMotion(JointMotionKind v) { Set(angularXMotion_, v); }
  JointMotionKind AngularYMotion() const { return angularYMotion_; }
  void AngularYMotion(JointMotionKind v) { Set(angularYMotion_, v); }
  JointMotionKind AngularZMotion() const { return angularZMotion_; }
  void AngularZMotion(JointMotionKind v) { Set(angularZMotion_, v); }
  // Movement along (0..2) and rotation about (3..5) the joint frame's X, Y and Z.
  JointMotionKind Motion(int axis) const;

  const SoftJointLimitSpring& LinearLimitSpring() const { return linearLimitSpring_; }
  void LinearLimitSpring(const SoftJointLimitSpring& v) { Set(linearLimitSpring_, v); }
  const SoftJointLimit& LinearLimit() const { return linearLimit_; }
  void LinearLimit(const SoftJointLimit& v) { Set(linearLimit_, v); }
  const SoftJointLimitSpring& AngularXLimitSpring() const { return angularXLimitSpring_; }
  void AngularXLimitSpring(const SoftJointLimitSpring& v) { Set(angularXLimitSpring_, v); }
  const SoftJointLimit& LowAngularXLimit() const { return lowAngularXLimit_; }
  void LowAngularXLimit(const SoftJointLimit& v) { Set(lowAngularXLimit_, v); }
  const SoftJointLimit& HighAngularXLimit() const { return highAngularXLimit_; }
  void HighAngularXLimit(const SoftJointLimit& v) { Set(highAngularXLimit_, v); }
  const SoftJointLimitSpring& AngularYZLimitSpring() const { return angularYZLimitSpring_; }
  void AngularYZLimitSpring(const SoftJointLimitSpring& v) { Set(angularYZLimitSpring_, v); }
  const SoftJointLimit& AngularYLimit() const { return angularYLimit_; }
  void AngularYLimit(const SoftJointLimit& v) { Set(angularYLimit_, v); }
  const SoftJointLimit& AngularZLimit() const { return angularZLimit_; }
  void AngularZLimit(const SoftJointLimit& v) { Set(angularZLimit_, v); }

  Vec3f TargetPosition() const { return targetPosition_; }
  void TargetPosition(const Vec3f& v) { Set(targetPosition_, v); }
  Vec3f TargetVelocity() const { return targetVelocity_; }
  void TargetVelocity(const Vec3f& v) { Set(targetVelocity_, v); }
  const JointDrive& XDrive() const { return xDrive_; }
  void XDrive(const JointDrive& v) { Set(xDrive_, v); }
  const JointDrive& YDrive() const { return yDrive_; }
  void YDrive(const JointDrive& v) { Set(yDrive_, v); }
  const JointDrive& ZDrive() const { return zDrive_; }
  void ZDrive(const JointDrive& v) { Set(zDrive_, v); }
  Quatf TargetRotation() const { return targetRotation_; }
  void TargetRotation(const Quatf& v) { Set(targetRotation_, v); }
  Vec3f TargetAngularVelocity() const { return targetAngularVelocity_; }
  void TargetAngularVelocity(const Vec3f& v) { Set(targetAngularVelocity_, v); }
  RotationDriveKind RotationDriveMode() const { return rotationDriveMode_; }
  void RotationDriveMode(RotationDriveKind v) { Set(rotationDriveMode_, v); }
  const JointDrive& AngularXDrive() const { return angularXDrive_; }
  void AngularXDrive(const JointDrive& v) { Set(angularXDrive_, v); }
  const JointDrive& AngularYZDrive() const { return angularYZDrive_; }
  void AngularYZDrive(const JointDrive& v) { Set(angularYZDrive_, v); }
  const JointDrive& SlerpDrive() const { return slerpDrive_; }
  void SlerpDrive(const JointDrive& v) { Set(slerpDrive_, v); }
  JointProjectionKind ProjectionMode() const { return projectionMode_; }
  void ProjectionMode(JointProjectionKind v) { Set(projectionMode_, v); }
  float ProjectionDistance() const { return projectionDistance_; }
  void ProjectionDistance(float v) { Set(projectionDistance_, v); }
  float ProjectionAngle() const { return projectionAngle_; }
  void ProjectionAngle(float v) { projectionAngle_ = v; }
  bool ConfiguredInWorldSpace() const { return configuredInWorldSpace_; }
  void ConfiguredInWorldSpace(bool v);
  bool SwapBodies() const { return swapBodies_; }
  void SwapBodies(bool v) { Set(swapBodies_, v); }

 protected:
  std::string InvalidKindSetting() const override;
  bool AxesInWorldSpace() const override { return configuredInWorldSpace_; }

 private:
  JointMotionKind xMotion_ = JointMotionKind::Free;
  JointMotionKind yMotion_ = JointMotionKind::Free;
  JointMotionKind zMotion_ = JointMotionKind::Free;
  JointMotionKind angularXMotion_ = JointMotionKind::Free;
  JointMotionKind angularYMotion_ = JointMotionKind::Free;
  JointMotionKind angularZMotion_ = JointMotionKind::Free;
  SoftJointLimitSpring linearLimitSpring_;
  SoftJointLimit linearLimit_;
  SoftJointLimitSpring angularXLimitSpring_;
  SoftJointLimit lowAngularXLimit_;
  SoftJointLimit highAngularXLimit_;
  SoftJointLimitSpring angularYZLimitSpring_;
  SoftJointLimit angularYLimit_;
  SoftJointLimit angularZLimit_;
  Vec3f targetPosition_{0.0f};
  Vec3f targetVelocity_{0.0f};
  JointDrive xDrive_, yDrive_, zDrive_;
  Quatf targetRotation_{0.0f, 0.0f, 0.0f, 0.0f};
  Vec3f targetAngularVelocity_{0.0f};
  RotationDriveKind rotationDriveMode_ = RotationDriveKind::XAndYZ;
  JointDrive angularXDrive_, angularYZDrive_, slerpDrive_;
  JointProjectionKind projectionMode_ = JointProjectionKind::None;
  float projectionDistance_ = 0.1f;
  float projectionAngle_ = 180.0f;
  bool configuredInWorldSpace_ = false;
  bool swapBodies_ = false;
};

}  // namespace orbitkit
