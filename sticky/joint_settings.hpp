#pragma once
// The settings records of the 3D sticky component's five joint kinds: one record per kind, with
// every value the component gives a joint of that kind when it adds one (the copy onto the joint
// is in quib.hpp). Springs, limits, motors and drives are nested records.
//
// Records hold stored values and nothing else: each field has a get and a set accessor that only
// reads or writes it. Nested records are shared records (std::shared_ptr): a getter returns the
// instance itself, a setter replaces the reference, so two records may share one nested record.
// A record made on its own makes its nested records too (a record never lacks one); the
// component makes one record of each kind, and a spread copy of the component shares them.
//
// Angles are degrees; forces, torques and distances are in the physics world's units (N, N·m,
// m). Break force and torque default to +inf: a joint that never breaks.
//
// Stored without effect on the joint (the physics world has nothing that does it, see
// platform/physics3d/joint.hpp): `enablePreprocessing`, the mass scales, every
// `contactDistance`, `bounceMinVelocity` and the character's `projectionAngle`.

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/physics3d/joint_kinds.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace Quibbledorn::joint_settings {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The fixed joint.
class FixedJointProperties {
 public:
  // Force at which the joint breaks; +inf never breaks.
  float BreakForce() const { return breakForce; }
  void BreakForce(float value) { breakForce = value; }
  // Torque at which the joint breaks.
  float BreakTorque() const { return breakTorque; }
  void BreakTorque(float value) { breakTorque = value; }
  // Whether the two joined bodies still collide.
  bool EnableCollision() const { return enableCollision; }
  void EnableCollision(bool value) { enableCollision = value; }
  // The joint's preprocessing switch.
  bool EnablePreprocessing() const { return enablePreprocessing; }
  void EnablePreprocessing(bool value) { enablePreprocessing = value; }
  // Scale on the own body's inverse mass and inertia.
  float MassScale() const { return massScale; }
  void MassScale(float value) { massScale = value; }
  // The same for the connected body.
  float ConnectedMassScale() const { return connectedMassScale; }
  void ConnectedMassScale(float value) { connectedMassScale = value; }

  static void Describe(orbitkit::TypeBuilder<FixedJointProperties>& t);

 private:
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
  bool enableCollision = false;
  bool enablePreprocessing = true;
  float massScale = 1.0f;
  float connectedMassScale = 1.0f;
};

// The character joint: a ball joint with twist and swing limits.
class CharacterJointProperties {
 public:
  // The spring on the twist limits.
  class TwistLimitSpring {
   public:
    // Spring force that pulls back toward the limit.
    float Spring() const { return spring; }
    void Spring(float value) { spring = value; }
    // Damping of that spring.
    float Damper() const { return damper; }
    void Damper(float value) { damper = value; }

    static void Describe(orbitkit::TypeBuilder<TwistLimitSpring>& t);

   private:
    float spring = 0.0f;
    float damper = 0.0f;
  };

  // One soft limit: a twist limit, and every limit of the configurable joint.
  class TwistLimit {
   public:
    // Degrees (a distance from the origin for a linear limit).
    float Limit() const { return limit; }
    void Limit(float value) { limit = value; }
    // How strongly the joint bounces off the limit.
    float Bounciness() const { return bounciness; }
    void Bounciness(float value) { bounciness = value; }
    // How far ahead the solver treats the limit as active.
    float ContactDistance() const { return contactDistance; }
    void ContactDistance(float value) { contactDistance = value; }

    static void Describe(orbitkit::TypeBuilder<TwistLimit>& t);

   private:
    float limit = 0.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;
  };

  // The spring on a soft limit: the swing limits, and the configurable joint's
  // limit springs.
  class SwingLimitSpring {
   public:
    // Stiffness of the limit: 0 hard, above 0 soft.
    float Spring() const { return spring; }
    void Spring(float value) { spring = value; }
    // Damping of the limit while the stiffness is not 0.
    float Damper() const { return damper; }
    void Damper(float value) { damper = value; }

    static void Describe(orbitkit::TypeBuilder<SwingLimitSpring>& t);

   private:
    float spring = 0.0f;
    float damper = 0.0f;
  };

  // A swing limit.
  class SwingLimit {
   public:
    // Degrees.
    float Limit() const { return limit; }
    void Limit(float value) { limit = value; }
    float Bounciness() const { return bounciness; }
    void Bounciness(float value) { bounciness = value; }
    float ContactDistance() const { return contactDistance; }
    void ContactDistance(float value) { contactDistance = value; }

    static void Describe(orbitkit::TypeBuilder<SwingLimit>& t);

   private:
    float limit = 40.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;
  };

  const std::shared_ptr<TwistLimitSpring>& _twistLimitSpring() const { return twistLimitSpring; }
  void _twistLimitSpring(std::shared_ptr<TwistLimitSpring> value) {
    twistLimitSpring = std::move(value);
  }
  // About the primary axis.
  const std::shared_ptr<TwistLimit>& _lowTwistLimit() const { return lowTwistLimit; }
  void _lowTwistLimit(std::shared_ptr<TwistLimit> value) { lowTwistLimit = std::move(value); }
  const std::shared_ptr<TwistLimit>& _highTwistLimit() const { return highTwistLimit; }
  void _highTwistLimit(std::shared_ptr<TwistLimit> value) { highTwistLimit = std::move(value); }
  const std::shared_ptr<SwingLimitSpring>& _swingLimitSpring() const { return swingLimitSpring; }
  void _swingLimitSpring(std::shared_ptr<SwingLimitSpring> value) {
    swingLimitSpring = std::move(value);
  }
  const std::shared_ptr<SwingLimit>& _swing1Limit() const { return swing1Limit; }
  void _swing1Limit(std::shared_ptr<SwingLimit> value) { swing1Limit = std::move(value); }
  const std::shared_ptr<SwingLimit>& _swing2Limit() const { return swing2Limit; }
  void _swing2Limit(std::shared_ptr<SwingLimit> value) { swing2Limit = std::move(value); }
  bool EnableProjection() const { return enableProjection; }
  void EnableProjection(bool value) { enableProjection = value; }
  // Metres.
  float ProjectionDistance() const { return projectionDistance; }
  void ProjectionDistance(float value) { projectionDistance = value; }
  // Degrees.
  float ProjectionAngle() const { return projectionAngle; }
  void ProjectionAngle(float value) { projectionAngle = value; }
  // Force at which the joint breaks; +inf never breaks.
  float BreakForce() const { return breakForce; }
  void BreakForce(float value) { breakForce = value; }
  // Torque at which the joint breaks.
  float BreakTorque() const { return breakTorque; }
  void BreakTorque(float value) { breakTorque = value; }
  // Whether the two joined bodies still collide.
  bool EnableCollision() const { return enableCollision; }
  void EnableCollision(bool value) { enableCollision = value; }
  // The joint's preprocessing switch.
  bool EnablePreprocessing() const { return enablePreprocessing; }
  void EnablePreprocessing(bool value) { enablePreprocessing = value; }
  // Scale on the own body's inverse mass and inertia.
  float MassScale() const { return massScale; }
  void MassScale(float value) { massScale = value; }
  // The same for the connected body.
  float ConnectedMassScale() const { return connectedMassScale; }
  void ConnectedMassScale(float value) { connectedMassScale = value; }

  static void Describe(orbitkit::TypeBuilder<CharacterJointProperties>& t);

 private:
  std::shared_ptr<TwistLimitSpring> twistLimitSpring = std::make_shared<TwistLimitSpring>();
  std::shared_ptr<TwistLimit> lowTwistLimit = std::make_shared<TwistLimit>();
  std::shared_ptr<TwistLimit> highTwistLimit = std::make_shared<TwistLimit>();
  std::shared_ptr<SwingLimitSpring> swingLimitSpring = std::make_shared<SwingLimitSpring>();
  std::shared_ptr<SwingLimit> swing1Limit = std::make_shared<SwingLimit>();
  std::shared_ptr<SwingLimit> swing2Limit = std::make_shared<SwingLimit>();
  bool enableProjection = false;
  float projectionDistance = 0.1f;
  float projectionAngle = 180.0f;
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
  bool enableCollision = false;
  bool enablePreprocessing = true;
  float massScale = 1.0f;
  float connectedMassScale = 1.0f;
};

// The spring joint.
class SpringJointProperties {
 public:
  // N/m.
  float Spring() const { return spring; }
  void Spring(float value) { spring = value; }
  // N·s/m.
  float Damper() const { return damper; }
  void Damper(float value) { damper = value; }
  // M.
  float MinDistance() const { return minDistance; }
  void MinDistance(float value) { minDistance = value; }
  // M.
  float MaxDistance() const { return maxDistance; }
  void MaxDistance(float value) { maxDistance = value; }
  // M.
  float Tolerance() const { return tolerance; }
  void Tolerance(float value) { tolerance = value; }
  // Force at which the joint breaks; +inf never breaks.
  float BreakForce() const { return breakForce; }
  void BreakForce(float value) { breakForce = value; }
  // Torque at which the joint breaks.
  float BreakTorque() const { return breakTorque; }
  void BreakTorque(float value) { breakTorque = value; }
  // Whether the two joined bodies still collide.
  bool EnableCollision() const { return enableCollision; }
  void EnableCollision(bool value) { enableCollision = value; }
  // The joint's preprocessing switch.
  bool EnablePreprocessing() const { return enablePreprocessing; }
  void EnablePreprocessing(bool value) { enablePreprocessing = value; }
  // Scale on the own body's inverse mass and inertia.
  float MassScale() const { return massScale; }
  void MassScale(float value) { massScale = value; }
  // The same for the connected body.
  float ConnectedMassScale() const { return connectedMassScale; }
  void ConnectedMassScale(float value) { connectedMassScale = value; }

  static void Describe(orbitkit::TypeBuilder<SpringJointProperties>& t);

 private:
  float spring = 10.0f;
  float damper = 0.2f;
  float minDistance = 0.0f;
  float maxDistance = 0.0f;
  float tolerance = 0.025f;
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
  bool enableCollision = false;
  bool enablePreprocessing = true;
  float massScale = 1.0f;
  float connectedMassScale = 1.0f;
};

// The hinge joint (it gets no connected anchor).
class HingeJointProperties {
 public:
  // The hinge's spring.
  class JointSpring {
   public:
    float Spring() const { return spring; }
    void Spring(float value) { spring = value; }
    float Damper() const { return damper; }
    void Damper(float value) { damper = value; }
    // Degrees.
    float TargetPosition() const { return targetPosition; }
    void TargetPosition(float value) { targetPosition = value; }

    static void Describe(orbitkit::TypeBuilder<JointSpring>& t);

   private:
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
  };

  // The hinge's motor.
  class JointMotor {
   public:
    // Degrees per second.
    float TargetVelocity() const { return targetVelocity; }
    void TargetVelocity(float value) { targetVelocity = value; }
    // N·m.
    float Force() const { return force; }
    void Force(float value) { force = value; }
    // Only accelerates, never brakes.
    bool FreeSpin() const { return freeSpin; }
    void FreeSpin(bool value) { freeSpin = value; }

    static void Describe(orbitkit::TypeBuilder<JointMotor>& t);

   private:
    float targetVelocity = 0.0f;
    float force = 0.0f;
    bool freeSpin = false;
  };

  // The hinge's angle limits.
  class JointLimits {
   public:
    // Degrees.
    float Min() const { return min; }
    void Min(float value) { min = value; }
    // Degrees.
    float Max() const { return max; }
    void Max(float value) { max = value; }
    float Bounciness() const { return bounciness; }
    void Bounciness(float value) { bounciness = value; }
    float BounceMinVelocity() const { return bounceMinVelocity; }
    void BounceMinVelocity(float value) { bounceMinVelocity = value; }
    float ContactDistance() const { return contactDistance; }
    void ContactDistance(float value) { contactDistance = value; }

    static void Describe(orbitkit::TypeBuilder<JointLimits>& t);

   private:
    float min = 0.0f;
    float max = 0.0f;
    float bounciness = 0.0f;
    float bounceMinVelocity = 0.2f;
    float contactDistance = 0.0f;
  };

  bool UseSpring() const { return useSpring; }
  void UseSpring(bool value) { useSpring = value; }
  const std::shared_ptr<JointSpring>& _spring() const { return spring; }
  void _spring(std::shared_ptr<JointSpring> value) { spring = std::move(value); }
  bool UseMotor() const { return useMotor; }
  void UseMotor(bool value) { useMotor = value; }
  const std::shared_ptr<JointMotor>& _motor() const { return motor; }
  void _motor(std::shared_ptr<JointMotor> value) { motor = std::move(value); }
  bool UseLimits() const { return useLimits; }
  void UseLimits(bool value) { useLimits = value; }
  const std::shared_ptr<JointLimits>& _limits() const { return limits; }
  void _limits(std::shared_ptr<JointLimits> value) { limits = std::move(value); }
  // Force at which the joint breaks; +inf never breaks.
  float BreakForce() const { return breakForce; }
  void BreakForce(float value) { breakForce = value; }
  // Torque at which the joint breaks.
  float BreakTorque() const { return breakTorque; }
  void BreakTorque(float value) { breakTorque = value; }
  // Whether the two joined bodies still collide.
  bool EnableCollision() const { return enableCollision; }
  void EnableCollision(bool value) { enableCollision = value; }
  // The joint's preprocessing switch.
  bool EnablePreprocessing() const { return enablePreprocessing; }
  void EnablePreprocessing(bool value) { enablePreprocessing = value; }
  // Scale on the own body's inverse mass and inertia.
  float MassScale() const { return massScale; }
  void MassScale(float value) { massScale = value; }
  // The same for the connected body.
  float ConnectedMassScale() const { return connectedMassScale; }
  void ConnectedMassScale(float value) { connectedMassScale = value; }

  static void Describe(orbitkit::TypeBuilder<HingeJointProperties>& t);

 private:
  bool useSpring = false;
  std::shared_ptr<JointSpring> spring = std::make_shared<JointSpring>();
  bool useMotor = false;
  std::shared_ptr<JointMotor> motor = std::make_shared<JointMotor>();
  bool useLimits = false;
  std::shared_ptr<JointLimits> limits = std::make_shared<JointLimits>();
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
  bool enableCollision = false;
  bool enablePreprocessing = true;
  float massScale = 1.0f;
  float connectedMassScale = 1.0f;
};

// The configurable joint: no mass scales, and its collision, preprocessing and break
// settings come last, in another order.
class ConfigurableJointProperties {
 public:
  // One drive of the configurable joint.
  class JointDrive {
   public:
    float PositionSpring() const { return positionSpring; }
    void PositionSpring(float value) { positionSpring = value; }
    float PositionDamper() const { return positionDamper; }
    void PositionDamper(float value) { positionDamper = value; }
    // Two steps below the largest finite float (bits 0x7f7ffffd), not infinity.
    float MaximumForce() const { return maximumForce; }
    void MaximumForce(float value) { maximumForce = value; }

    static void Describe(orbitkit::TypeBuilder<JointDrive>& t);

   private:
    float positionSpring = 0.0f;
    float positionDamper = 0.0f;
    float maximumForce = std::bit_cast<float>(0x7f7ffffdu);
  };

  orbitkit::JointMotionKind _xMotion() const { return xMotion; }
  void _xMotion(orbitkit::JointMotionKind value) { xMotion = value; }
  orbitkit::JointMotionKind _yMotion() const { return yMotion; }
  void _yMotion(orbitkit::JointMotionKind value) { yMotion = value; }
  orbitkit::JointMotionKind _zMotion() const { return zMotion; }
  void _zMotion(orbitkit::JointMotionKind value) { zMotion = value; }
  orbitkit::JointMotionKind _angularXMotion() const { return angularXMotion; }
  void _angularXMotion(orbitkit::JointMotionKind value) { angularXMotion = value; }
  orbitkit::JointMotionKind _angularYMotion() const { return angularYMotion; }
  void _angularYMotion(orbitkit::JointMotionKind value) { angularYMotion = value; }
  orbitkit::JointMotionKind _angularZMotion() const { return angularZMotion; }
  void _angularZMotion(orbitkit::JointMotionKind value) { angularZMotion = value; }
  const std::shared_ptr<CharacterJointProperties::SwingLimitSpring>& _linearLimitSpring() const {
    return linearLimitSpring;
  }
  void _linearLimitSpring(std::shared_ptr<CharacterJointProperties::SwingLimitSpring> value) {
    linearLimitSpring = std::move(value);
  }
  // A distance from the joint's origin.
  const std::shared_ptr<CharacterJointProperties::TwistLimit>& _linearLimit() const {
    return linearLimit;
  }
  void _linearLimit(std::shared_ptr<CharacterJointProperties::TwistLimit> value) {
    linearLimit = std::move(value);
  }
  const std::shared_ptr<CharacterJointProperties::SwingLimitSpring>& _angularXLimitSpring() const {
    return angularXLimitSpring;
  }
  void _angularXLimitSpring(std::shared_ptr<CharacterJointProperties::SwingLimitSpring> value) {
    angularXLimitSpring = std::move(value);
  }
  const std::shared_ptr<CharacterJointProperties::TwistLimit>& _lowAngularXLimit() const {
    return lowAngularXLimit;
  }
  void _lowAngularXLimit(std::shared_ptr<CharacterJointProperties::TwistLimit> value) {
    lowAngularXLimit = std::move(value);
  }
  const std::shared_ptr<CharacterJointProperties::TwistLimit>& _highAngularXLimit() const {
    return highAngularXLimit;
  }
  void _highAngularXLimit(std::shared_ptr<CharacterJointProperties::TwistLimit> value) {
    highAngularXLimit = std::move(value);
  }
  // The spring of the Y and Z rotation limits (the stored name is spelt so).
  const std::shared_ptr<CharacterJointProperties::SwingLimitSpring>& _angularYZLinitSpring() const {
    return angularYZLinitSpring;
  }
  void _angularYZLinitSpring(std::shared_ptr<CharacterJointProperties::SwingLimitSpring> value) {
    angularYZLinitSpring = std::move(value);
  }
  const std::shared_ptr<CharacterJointProperties::TwistLimit>& _angularYLimit() const {
    return angularYLimit;
  }
  void _angularYLimit(std::shared_ptr<CharacterJointProperties::TwistLimit> value) {
    angularYLimit = std::move(value);
  }
  const std::shared_ptr<CharacterJointProperties::TwistLimit>& _angularZLimit() const {
    return angularZLimit;
  }
  void _angularZLimit(std::shared_ptr<CharacterJointProperties::TwistLimit> value) {
    angularZLimit = std::move(value);
  }
  // M.
  orbitkit::Vec3f _targetPosition() const { return targetPosition; }
  void _targetPosition(orbitkit::Vec3f value) { targetPosition = value; }
  // M/s.
  orbitkit::Vec3f _targetVelocity() const { return targetVelocity; }
  void _targetVelocity(orbitkit::Vec3f value) { targetVelocity = value; }
  const std::shared_ptr<JointDrive>& _xDrive() const { return xDrive; }
  void _xDrive(std::shared_ptr<JointDrive> value) { xDrive = std::move(value); }
  const std::shared_ptr<JointDrive>& _yDrive() const { return yDrive; }
  void _yDrive(std::shared_ptr<JointDrive> value) { yDrive = std::move(value); }
  const std::shared_ptr<JointDrive>& _zDrive() const { return zDrive; }
  void _zDrive(std::shared_ptr<JointDrive> value) { zDrive = std::move(value); }
  // The all-zero default, not the identity.
  orbitkit::Quatf _targetRotation() const { return targetRotation; }
  void _targetRotation(orbitkit::Quatf value) { targetRotation = value; }
  // Rad/s.
  orbitkit::Vec3f _targetAngularVelocity() const { return targetAngularVelocity; }
  void _targetAngularVelocity(orbitkit::Vec3f value) { targetAngularVelocity = value; }
  orbitkit::RotationDriveKind _rotationDriveMode() const { return rotationDriveMode; }
  void _rotationDriveMode(orbitkit::RotationDriveKind value) { rotationDriveMode = value; }
  const std::shared_ptr<JointDrive>& _angularXDrive() const { return angularXDrive; }
  void _angularXDrive(std::shared_ptr<JointDrive> value) { angularXDrive = std::move(value); }
  const std::shared_ptr<JointDrive>& _angularYZDrive() const { return angularYZDrive; }
  void _angularYZDrive(std::shared_ptr<JointDrive> value) { angularYZDrive = std::move(value); }
  const std::shared_ptr<JointDrive>& _slerpDrive() const { return slerpDrive; }
  void _slerpDrive(std::shared_ptr<JointDrive> value) { slerpDrive = std::move(value); }
  orbitkit::JointProjectionKind _projectionMode() const { return projectionMode; }
  void _projectionMode(orbitkit::JointProjectionKind value) { projectionMode = value; }
  float _projectionDistance() const { return projectionDistance; }
  void _projectionDistance(float value) { projectionDistance = value; }
  // Degrees.
  float _projectionAngle() const { return projectionAngle; }
  void _projectionAngle(float value) { projectionAngle = value; }
  bool _configuredInWorldSpace() const { return configuredInWorldSpace; }
  void _configuredInWorldSpace(bool value) { configuredInWorldSpace = value; }
  bool _swapBodies() const { return swapBodies; }
  void _swapBodies(bool value) { swapBodies = value; }
  bool EnableCollision() const { return enableCollision; }
  void EnableCollision(bool value) { enableCollision = value; }
  bool EnablePreprocessing() const { return enablePreprocessing; }
  void EnablePreprocessing(bool value) { enablePreprocessing = value; }
  float BreakForce() const { return breakForce; }
  void BreakForce(float value) { breakForce = value; }
  float BreakTorque() const { return breakTorque; }
  void BreakTorque(float value) { breakTorque = value; }

  static void Describe(orbitkit::TypeBuilder<ConfigurableJointProperties>& t);

 private:
  orbitkit::JointMotionKind xMotion = orbitkit::JointMotionKind::Free;
  orbitkit::JointMotionKind yMotion = orbitkit::JointMotionKind::Free;
  orbitkit::JointMotionKind zMotion = orbitkit::JointMotionKind::Free;
  orbitkit::JointMotionKind angularXMotion = orbitkit::JointMotionKind::Free;
  orbitkit::JointMotionKind angularYMotion = orbitkit::JointMotionKind::Free;
  orbitkit::JointMotionKind angularZMotion = orbitkit::JointMotionKind::Free;
  std::shared_ptr<CharacterJointProperties::SwingLimitSpring> linearLimitSpring =
      std::make_shared<CharacterJointProperties::SwingLimitSpring>();
  std::shared_ptr<CharacterJointProperties::TwistLimit> linearLimit =
      std::make_shared<CharacterJointProperties::TwistLimit>();
  std::shared_ptr<CharacterJointProperties::SwingLimitSpring> angularXLimitSpring =
      std::make_shared<CharacterJointProperties::SwingLimitSpring>();
  std::shared_ptr<CharacterJointProperties::TwistLimit> lowAngularXLimit =
      std::make_shared<CharacterJointProperties::TwistLimit>();
  std::shared_ptr<CharacterJointProperties::TwistLimit> highAngularXLimit =
      std::make_shared<CharacterJointProperties::TwistLimit>();
  std::shared_ptr<CharacterJointProperties::SwingLimitSpring> angularYZLinitSpring =
      std::make_shared<CharacterJointProperties::SwingLimitSpring>();
  std::shared_ptr<CharacterJointProperties::TwistLimit> angularYLimit =
      std::make_shared<CharacterJointProperties::TwistLimit>();
  std::shared_ptr<CharacterJointProperties::TwistLimit> angularZLimit =
      std::make_shared<CharacterJointProperties::TwistLimit>();
  orbitkit::Vec3f targetPosition = orbitkit::Vec3f(0.0f);
  orbitkit::Vec3f targetVelocity = orbitkit::Vec3f(0.0f);
  std::shared_ptr<JointDrive> xDrive = std::make_shared<JointDrive>();
  std::shared_ptr<JointDrive> yDrive = std::make_shared<JointDrive>();
  std::shared_ptr<JointDrive> zDrive = std::make_shared<JointDrive>();
  orbitkit::Quatf targetRotation = orbitkit::Quatf(0.0f, 0.0f, 0.0f, 0.0f);
  orbitkit::Vec3f targetAngularVelocity = orbitkit::Vec3f(0.0f);
  orbitkit::RotationDriveKind rotationDriveMode = orbitkit::RotationDriveKind::XAndYZ;
  std::shared_ptr<JointDrive> angularXDrive = std::make_shared<JointDrive>();
  std::shared_ptr<JointDrive> angularYZDrive = std::make_shared<JointDrive>();
  std::shared_ptr<JointDrive> slerpDrive = std::make_shared<JointDrive>();
  orbitkit::JointProjectionKind projectionMode = orbitkit::JointProjectionKind::None;
  float projectionDistance = 0.1f;
  float projectionAngle = 180.0f;
  bool configuredInWorldSpace = false;
  bool swapBodies = false;
  bool enableCollision = false;
  bool enablePreprocessing = true;
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
};

}  // namespace Quibbledorn::joint_settings
