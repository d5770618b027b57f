#pragma once
// The settings records of the 2D sticky component's nine joint kinds: one record per kind, with
// every value the component gives a joint of that kind when it adds one (the copy onto the joint
// is in quib2d.hpp); motors, limits and the wheel's suspension are nested records. The two
// sets share no record type with the 3D records (joint_settings.hpp).
//
// Records hold stored values and nothing else: each field has a get and a set accessor that only
// reads or writes it. Nested records are shared records (std::shared_ptr): a getter returns the
// instance itself, a setter replaces the reference. A record made on its own makes its nested
// records too; the component makes one record of each kind, and a spread copy shares them.
//
// Angles are degrees, frequencies Hz, damping ratios 0..1 (higher: less oscillation). A break
// limit of +inf (the default) is not passed to the joint, which keeps its own (also +inf).

#include <cstdint>
#include <limits>
#include <memory>

#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace Quibbledorn::joint_settings2d {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The 2D fixed joint.
class FixedJointProperties {
 public:
  // Whether the two joined bodies still collide.
  bool EnableCollision() const { return enableCollision; }
  void EnableCollision(bool value) { enableCollision = value; }
  float DampingRatio() const { return dampingRatio; }
  void DampingRatio(float value) { dampingRatio = value; }
  // Hz.
  float Frequency() const { return frequency; }
  void Frequency(float value) { frequency = value; }
  // Given to the joint only when finite.
  float BreakForce() const { return breakForce; }
  void BreakForce(float value) { breakForce = value; }
  float BreakTorque() const { return breakTorque; }
  void BreakTorque(float value) { breakTorque = value; }

  static void Describe(orbitkit::TypeBuilder<FixedJointProperties>& t);

 private:
  bool enableCollision = false;
  float dampingRatio = 0.0f;
  float frequency = 0.0f;
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
};

// The 2D spring joint.
class SpringJointProperties {
 public:
  // Whether the two joined bodies still collide.
  bool EnableCollision() const { return enableCollision; }
  void EnableCollision(bool value) { enableCollision = value; }
  // Metres (the float with bits 0x3ba3d70a).
  float Distance() const { return distance; }
  void Distance(float value) { distance = value; }
  float DampingRatio() const { return dampingRatio; }
  void DampingRatio(float value) { dampingRatio = value; }
  // Hz; higher is stiffer.
  float Frequency() const { return frequency; }
  void Frequency(float value) { frequency = value; }
  // Given to the joint only when finite.
  float BreakForce() const { return breakForce; }
  void BreakForce(float value) { breakForce = value; }
  float BreakTorque() const { return breakTorque; }
  void BreakTorque(float value) { breakTorque = value; }

  static void Describe(orbitkit::TypeBuilder<SpringJointProperties>& t);

 private:
  bool enableCollision = false;
  float distance = 0.005f;
  float dampingRatio = 0.0f;
  float frequency = 1.0f;
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
};

// The 2D distance joint.
class DistanceJointProperties {
 public:
  // Whether the two joined bodies still collide.
  bool EnableCollision() const { return enableCollision; }
  void EnableCollision(bool value) { enableCollision = value; }
  // Metres.
  float Distance() const { return distance; }
  void Distance(float value) { distance = value; }
  // Only the maximum is kept: the objects may come closer.
  bool MaxDistanceOnly() const { return maxDistanceOnly; }
  void MaxDistanceOnly(bool value) { maxDistanceOnly = value; }
  // Given to the joint only when finite.
  float BreakForce() const { return breakForce; }
  void BreakForce(float value) { breakForce = value; }
  float BreakTorque() const { return breakTorque; }
  void BreakTorque(float value) { breakTorque = value; }

  static void Describe(orbitkit::TypeBuilder<DistanceJointProperties>& t);

 private:
  bool enableCollision = false;
  float distance = 0.005f;
  bool maxDistanceOnly = false;
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
};

// The 2D friction joint.
class FrictionJointProperties {
 public:
  // Whether the two joined bodies still collide.
  bool EnableCollision() const { return enableCollision; }
  void EnableCollision(bool value) { enableCollision = value; }
  // N, against linear movement between the objects.
  float MaxForce() const { return maxForce; }
  void MaxForce(float value) { maxForce = value; }
  // N·m, against rotation between them.
  float MaxTorque() const { return maxTorque; }
  void MaxTorque(float value) { maxTorque = value; }
  // Given to the joint only when finite.
  float BreakForce() const { return breakForce; }
  void BreakForce(float value) { breakForce = value; }
  float BreakTorque() const { return breakTorque; }
  void BreakTorque(float value) { breakTorque = value; }

  static void Describe(orbitkit::TypeBuilder<FrictionJointProperties>& t);

 private:
  bool enableCollision = false;
  float maxForce = 1.0f;
  float maxTorque = 1.0f;
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
};

// The 2D hinge joint.
class HingeJointProperties {
 public:
  // A motor: the one type serves the hinge, slider and wheel records, each with its own
  // instance.
  class JointMotor {
   public:
    // Degrees per second (hinge, wheel) or m/s (slider).
    float _motorSpeed() const { return motorSpeed; }
    void _motorSpeed(float value) { motorSpeed = value; }
    // Maximum torque (N·m; for the slider a force, N).
    float _maximumMotorForce() const { return maximumMotorForce; }
    void _maximumMotorForce(float value) { maximumMotorForce = value; }

    static void Describe(orbitkit::TypeBuilder<JointMotor>& t);

   private:
    float motorSpeed = 0.0f;
    float maximumMotorForce = 10000.0f;
  };

  // The hinge's rotation limits.
  class JointAngleLimits {
   public:
    // Degrees.
    float _lowerAngle() const { return lowerAngle; }
    void _lowerAngle(float value) { lowerAngle = value; }
    // 359, not 360.
    float _upperAngle() const { return upperAngle; }
    void _upperAngle(float value) { upperAngle = value; }

    static void Describe(orbitkit::TypeBuilder<JointAngleLimits>& t);

   private:
    float lowerAngle = 0.0f;
    float upperAngle = 359.0f;
  };

  // Whether the two joined bodies still collide.
  bool EnableCollision() const { return enableCollision; }
  void EnableCollision(bool value) { enableCollision = value; }
  bool _useMotor() const { return useMotor; }
  void _useMotor(bool value) { useMotor = value; }
  const std::shared_ptr<JointMotor>& _motor() const { return motor; }
  void _motor(std::shared_ptr<JointMotor> value) { motor = std::move(value); }
  bool _useLimits() const { return useLimits; }
  void _useLimits(bool value) { useLimits = value; }
  const std::shared_ptr<JointAngleLimits>& _angleLimits() const { return angleLimits; }
  void _angleLimits(std::shared_ptr<JointAngleLimits> value) { angleLimits = std::move(value); }
  // Given to the joint only when finite.
  float BreakForce() const { return breakForce; }
  void BreakForce(float value) { breakForce = value; }
  float BreakTorque() const { return breakTorque; }
  void BreakTorque(float value) { breakTorque = value; }

  static void Describe(orbitkit::TypeBuilder<HingeJointProperties>& t);

 private:
  bool enableCollision = false;
  bool useMotor = false;
  std::shared_ptr<JointMotor> motor = std::make_shared<JointMotor>();
  bool useLimits = false;
  std::shared_ptr<JointAngleLimits> angleLimits = std::make_shared<JointAngleLimits>();
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
};

// The 2D relative joint (it has no anchors).
class RelativeJointProperties {
 public:
  // Whether the two joined bodies still collide.
  bool EnableCollision() const { return enableCollision; }
  void EnableCollision(bool value) { enableCollision = value; }
  float MaxForce() const { return maxForce; }
  void MaxForce(float value) { maxForce = value; }
  float MaxTorque() const { return maxTorque; }
  void MaxTorque(float value) { maxTorque = value; }
  float CorrectionScale() const { return correctionScale; }
  void CorrectionScale(float value) { correctionScale = value; }
  // Take and keep the current offset and angle between the objects.
  bool AutoConfigureOffset() const { return autoConfigureOffset; }
  void AutoConfigureOffset(bool value) { autoConfigureOffset = value; }
  orbitkit::Vec2f LinearOffset() const { return linearOffset; }
  void LinearOffset(orbitkit::Vec2f value) { linearOffset = value; }
  // Degrees.
  float AngularOffset() const { return angularOffset; }
  void AngularOffset(float value) { angularOffset = value; }
  // Given to the joint only when finite.
  float BreakForce() const { return breakForce; }
  void BreakForce(float value) { breakForce = value; }
  float BreakTorque() const { return breakTorque; }
  void BreakTorque(float value) { breakTorque = value; }

  static void Describe(orbitkit::TypeBuilder<RelativeJointProperties>& t);

 private:
  bool enableCollision = false;
  float maxForce = 10000.0f;
  float maxTorque = 10000.0f;
  float correctionScale = 0.3f;
  bool autoConfigureOffset = true;
  orbitkit::Vec2f linearOffset = orbitkit::Vec2f(0.0f);
  float angularOffset = 0.0f;
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
};

// The 2D slider joint.
class SliderJointProperties {
 public:
  // The slider's travel limits.
  class JointTranslationLimits {
   public:
    // Metres from the connected anchor.
    float _lowerTranslation() const { return lowerTranslation; }
    void _lowerTranslation(float value) { lowerTranslation = value; }
    float _upperTranslation() const { return upperTranslation; }
    void _upperTranslation(float value) { upperTranslation = value; }

    static void Describe(orbitkit::TypeBuilder<JointTranslationLimits>& t);

   private:
    float lowerTranslation = 0.0f;
    float upperTranslation = 0.0f;
  };

  // Whether the two joined bodies still collide.
  bool EnableCollision() const { return enableCollision; }
  void EnableCollision(bool value) { enableCollision = value; }
  // Degrees: the sliding direction.
  float Angle() const { return angle; }
  void Angle(float value) { angle = value; }
  bool _useMotor() const { return useMotor; }
  void _useMotor(bool value) { useMotor = value; }
  const std::shared_ptr<HingeJointProperties::JointMotor>& _motor() const { return motor; }
  void _motor(std::shared_ptr<HingeJointProperties::JointMotor> value) { motor = std::move(value); }
  bool _useLimits() const { return useLimits; }
  void _useLimits(bool value) { useLimits = value; }
  const std::shared_ptr<JointTranslationLimits>& _translateLimits() const {
    return translateLimits;
  }
  void _translateLimits(std::shared_ptr<JointTranslationLimits> value) {
    translateLimits = std::move(value);
  }
  // Given to the joint only when finite.
  float BreakForce() const { return breakForce; }
  void BreakForce(float value) { breakForce = value; }
  float BreakTorque() const { return breakTorque; }
  void BreakTorque(float value) { breakTorque = value; }

  static void Describe(orbitkit::TypeBuilder<SliderJointProperties>& t);

 private:
  bool enableCollision = false;
  float angle = 0.0f;
  bool useMotor = false;
  std::shared_ptr<HingeJointProperties::JointMotor> motor =
      std::make_shared<HingeJointProperties::JointMotor>();
  bool useLimits = false;
  std::shared_ptr<JointTranslationLimits> translateLimits =
      std::make_shared<JointTranslationLimits>();
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
};

// The 2D target joint.
class TargetJointProperties {
 public:
  // Whether the two joined bodies still collide.
  bool EnableCollision() const { return enableCollision; }
  void EnableCollision(bool value) { enableCollision = value; }
  float _maxForce() const { return maxForce; }
  void _maxForce(float value) { maxForce = value; }
  // A whole number, given to the joint as a float.
  std::int32_t _dampingRatio() const { return dampingRatio; }
  void _dampingRatio(std::int32_t value) { dampingRatio = value; }
  // Hz.
  float _frequency() const { return frequency; }
  void _frequency(float value) { frequency = value; }
  // Given to the joint only when finite.
  float BreakForce() const { return breakForce; }
  void BreakForce(float value) { breakForce = value; }
  float BreakTorque() const { return breakTorque; }
  void BreakTorque(float value) { breakTorque = value; }

  static void Describe(orbitkit::TypeBuilder<TargetJointProperties>& t);

 private:
  bool enableCollision = false;
  float maxForce = 10000.0f;
  std::int32_t dampingRatio = 1;
  float frequency = 5.0f;
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
};

// The 2D wheel joint.
class WheelJointProperties {
 public:
  // The wheel's suspension.
  class Suspension {
   public:
    float _dampingRatio() const { return dampingRatio; }
    void _dampingRatio(float value) { dampingRatio = value; }
    // Hz; higher is stiffer.
    float _frequency() const { return frequency; }
    void _frequency(float value) { frequency = value; }
    // The world angle along which the suspension moves, degrees.
    float _angle() const { return angle; }
    void _angle(float value) { angle = value; }

    static void Describe(orbitkit::TypeBuilder<Suspension>& t);

   private:
    float dampingRatio = 0.7f;
    float frequency = 2.0f;
    float angle = 90.0f;
  };

  // Whether the two joined bodies still collide.
  bool EnableCollision() const { return enableCollision; }
  void EnableCollision(bool value) { enableCollision = value; }
  // The stored name is spelt without its final letter.
  const std::shared_ptr<Suspension>& _suspensio() const { return suspensio; }
  void _suspensio(std::shared_ptr<Suspension> value) { suspensio = std::move(value); }
  bool _useMotor() const { return useMotor; }
  void _useMotor(bool value) { useMotor = value; }
  const std::shared_ptr<HingeJointProperties::JointMotor>& _motor() const { return motor; }
  void _motor(std::shared_ptr<HingeJointProperties::JointMotor> value) { motor = std::move(value); }
  // Given to the joint only when finite.
  float BreakForce() const { return breakForce; }
  void BreakForce(float value) { breakForce = value; }
  float BreakTorque() const { return breakTorque; }
  void BreakTorque(float value) { breakTorque = value; }

  static void Describe(orbitkit::TypeBuilder<WheelJointProperties>& t);

 private:
  bool enableCollision = false;
  std::shared_ptr<Suspension> suspensio = std::make_shared<Suspension>();
  bool useMotor = false;
  std::shared_ptr<HingeJointProperties::JointMotor> motor =
      std::make_shared<HingeJointProperties::JointMotor>();
  float breakForce = kInfinity;
  float breakTorque = kInfinity;
};

}  // namespace Quibbledorn::joint_settings2d
