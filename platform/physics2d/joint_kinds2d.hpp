#pragma once
// The nine 2D joint kinds. What they share (connecting, lifetime, breaking, collision) is in
// joint2d.hpp. Angles are degrees and angular speeds degrees per second, counter-clockwise
// positive; frequencies in Hz, damping ratios 0 (none) to 1 (critical) and above. Struct values
// are set whole (a motor, a pair of limits, a suspension). A frequency becomes a stiffness from
// the two bodies' masses when the joint is built: a later change of mass keeps the stiffness
// until a setting of the joint changes.

#include "platform/physics2d/joint2d.hpp"

namespace orbitkit {

struct JointMotor2D {
  float motorSpeed = 0.0f;          // °/s (hinge, wheel) or m/s (slider)
  float maxMotorTorque = 10000.0f;  // N·m (hinge, wheel) or N (slider)
  static void Describe(TypeBuilder<JointMotor2D>& t);
};

struct JointAngleLimits2D {
  float min = 0.0f;  // degrees
  float max = 359.0f;
  static void Describe(TypeBuilder<JointAngleLimits2D>& t);
};

struct JointTranslationLimits2D {
  float min = 0.0f;  // metres
  float max = 0.0f;
  static void Describe(TypeBuilder<JointTranslationLimits2D>& t);
};

struct JointSuspension2D {
  float dampingRatio = 0.7f;
  float frequency = 2.0f;  // Hz
  float angle = 90.0f;     // the world angle along which the suspension moves, in degrees
  static void Describe(TypeBuilder<JointSuspension2D>& t);
};

// Fixed: holds the two bodies at their rest pose. A frequency above 0 makes the angular hold a
// spring of that frequency and damping ratio; 0 holds rigidly.
class FixedJoint2D final : public AnchoredJoint2D {
 public:
  static void Describe(TypeBuilder<FixedJoint2D>& t);
  Kind GetKind() const override { return Kind::Fixed; }
  float DampingRatio() const { return dampingRatio_; }
  void DampingRatio(float v) { Set(dampingRatio_, v); }
  float Frequency() const { return frequency_; }
  void Frequency(float v) { Set(frequency_, v); }

 protected:
  std::string InvalidAnchoredSetting() const override;

 private:
  float dampingRatio_ = 0.0f;
  float frequency_ = 0.0f;
};

// Spring: keeps the anchors `distance` apart as a spring of the given frequency and damping
// ratio (frequency 0: rigidly). Distances below 0.005 m act as 0.005 m, and the spring pulls
// nothing while the anchors are within 0.005 m of each other (the engine's slop).
class SpringJoint2D final : public AnchoredJoint2D {
 public:
  static void Describe(TypeBuilder<SpringJoint2D>& t);
  Kind GetKind() const override { return Kind::Spring; }
  float Distance() const { return distance_; }
  void Distance(float v) { Set(distance_, v); }
  float DampingRatio() const { return dampingRatio_; }
  void DampingRatio(float v) { Set(dampingRatio_, v); }
  float Frequency() const { return frequency_; }
  void Frequency(float v) { Set(frequency_, v); }

 protected:
  std::string InvalidAnchoredSetting() const override;

 private:
  float distance_ = 0.005f;
  float dampingRatio_ = 0.0f;
  float frequency_ = 1.0f;
};

// Distance: keeps the anchors `distance` apart, rigidly; with `maxDistanceOnly` at most that far
// (a rope). Distances below 0.005 m act as 0.005 m.
class DistanceJoint2D final : public AnchoredJoint2D {
 public:
  static void Describe(TypeBuilder<DistanceJoint2D>& t);
  Kind GetKind() const override { return Kind::Distance; }
  float Distance() const { return distance_; }
  void Distance(float v) { Set(distance_, v); }
  bool MaxDistanceOnly() const { return maxDistanceOnly_; }
  void MaxDistanceOnly(bool v) { Set(maxDistanceOnly_, v); }

 protected:
  std::string InvalidAnchoredSetting() const override;

 private:
  float distance_ = 0.005f;
  bool maxDistanceOnly_ = false;
};

// Friction: resists the relative movement of the anchors with at most `maxForce` and relative
// turning with at most `maxTorque`.
class FrictionJoint2D final : public AnchoredJoint2D {
 public:
  static void Describe(TypeBuilder<FrictionJoint2D>& t);
  Kind GetKind() const override { return Kind::Friction; }
  float MaxForce() const { return maxForce_; }
  void MaxForce(float v) { Set(maxForce_, v); }
  float MaxTorque() const { return maxTorque_; }
  void MaxTorque(float v) { Set(maxTorque_, v); }

 protected:
  std::string InvalidAnchoredSetting() const override;

 private:
  float maxForce_ = 1.0f;
  float maxTorque_ = 1.0f;
};

// Hinge: the anchors stay together and the own body turns freely relative to the connected
// body; its angle is 0 at the rest pose. Limits keep the angle in [min, max]; the motor drives
// the own body's turning speed relative to the connected body toward `motorSpeed`.
class HingeJoint2D final : public AnchoredJoint2D {
 public:
  static void Describe(TypeBuilder<HingeJoint2D>& t);
  Kind GetKind() const override { return Kind::Hinge; }
  bool UseMotor() const { return useMotor_; }
  void UseMotor(bool v) { Set(useMotor_, v); }
  const JointMotor2D& Motor() const { return motor_; }
  void Motor(const JointMotor2D& v) { Set(motor_, v); }
  bool UseLimits() const { return useLimits_; }
  void UseLimits(bool v) { Set(useLimits_, v); }
  const JointAngleLimits2D& Limits() const { return limits_; }
  void Limits(const JointAngleLimits2D& v) { Set(limits_, v); }

  // The hinge's angle (degrees) and speed (°/s); 0 out of the simulation.
  float JointAngle() const;
  float JointSpeed() const;

 protected:
  std::string InvalidAnchoredSetting() const override;

 private:
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
};

// Relative: keeps the connected body at `linearOffset` (in the own body's frame) and
// `angularOffset` from the own body, with at most `maxForce` and `maxTorque`, closing
// `correctionScale` (0..1) of the error per step. With `autoConfigureOffset` the offsets become
// the current ones when the joint connects, and read back so. It has no anchors.
class RelativeJoint2D final : public Joint2D {
 public:
  static void Describe(TypeBuilder<RelativeJoint2D>& t);
  Kind GetKind() const override { return Kind::Relative; }
  float MaxForce() const { return maxForce_; }
  void MaxForce(float v) { Set(maxForce_, v); }
  float MaxTorque() const { return maxTorque_; }
  void MaxTorque(float v) { Set(maxTorque_, v); }
  float CorrectionScale() const { return correctionScale_; }
  void CorrectionScale(float v) { Set(correctionScale_, v); }
  bool AutoConfigureOffset() const { return autoConfigureOffset_; }
  void AutoConfigureOffset(bool v);
  Vec2f LinearOffset() const { return linearOffset_; }
  void LinearOffset(Vec2f v) { Set(linearOffset_, v); }
  float AngularOffset() const { return angularOffset_; }
  void AngularOffset(float v) { Set(angularOffset_, v); }

 protected:
  std::string InvalidKindSetting() const override;
  void ConnectKind(const Transform& own, const Transform* connected) override;

 private:
  float maxForce_ = 10000.0f;
  float maxTorque_ = 10000.0f;
  float correctionScale_ = 0.3f;
  bool autoConfigureOffset_ = true;
  Vec2f linearOffset_{0.0f};
  float angularOffset_ = 0.0f;
};

// Slider: the own body moves only along a line through the connected anchor and does not turn
// relative to the connected body. `angle` is the line's world angle when the joint connects; the
// line then turns with the bodies. The translation is the own anchor's distance from the
// connected anchor along the line: limits keep it in [min, max]; the motor drives its speed
// toward `motorSpeed` (m/s) with at most `maxMotorTorque` (N).
class SliderJoint2D final : public AnchoredJoint2D {
 public:
  static void Describe(TypeBuilder<SliderJoint2D>& t);
  Kind GetKind() const override { return Kind::Slider; }
  float Angle() const { return angle_; }
  void Angle(float v);
  bool UseMotor() const { return useMotor_; }
  void UseMotor(bool v) { Set(useMotor_, v); }
  const JointMotor2D& Motor() const { return motor_; }
  void Motor(const JointMotor2D& v) { Set(motor_, v); }
  bool UseLimits() const { return useLimits_; }
  void UseLimits(bool v) { Set(useLimits_, v); }
  const JointTranslationLimits2D& Limits() const { return limits_; }
  void Limits(const JointTranslationLimits2D& v) { Set(limits_, v); }

  // The translation (m) and its speed (m/s); 0 out of the simulation.
  float JointTranslation() const;
  float JointSpeed() const;

 protected:
  std::string InvalidAnchoredSetting() const override;
  void ConnectAnchored(const Transform& own) override;

 private:
  friend class detail2d::Joints2D;
  float angle_ = 0.0f;
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointTranslationLimits2D limits_;
  float localAngle_ = 0.0f;  // run-time: the line's angle in the own body's frame (radians)
};

// Target: pulls the own anchor toward the world point `target` as a spring of the given
// frequency and damping ratio, with at most `maxForce`. The connected body is stored and takes
// no part (only its leaving the world makes the joint inert). Its reaction torque is 0.
class TargetJoint2D final : public Joint2D {
 public:
  static void Describe(TypeBuilder<TargetJoint2D>& t);
  Kind GetKind() const override { return Kind::Target; }
  Vec2f Anchor() const { return anchor_; }
  void Anchor(Vec2f v) { Set(anchor_, v); }
  Vec2f Target() const { return target_; }
  void Target(Vec2f v);
  float MaxForce() const { return maxForce_; }
  void MaxForce(float v) { Set(maxForce_, v); }
  float DampingRatio() const { return dampingRatio_; }
  void DampingRatio(float v) { Set(dampingRatio_, v); }
  float Frequency() const { return frequency_; }
  void Frequency(float v) { Set(frequency_, v); }

 protected:
  std::string InvalidKindSetting() const override;

 private:
  friend class detail2d::Joints2D;
  Vec2f anchor_{0.0f};
  Vec2f target_{0.0f};
  float maxForce_ = 10000.0f;
  float dampingRatio_ = 1.0f;
  float frequency_ = 5.0f;
};

// Wheel: the connected body (the wheel) moves along the suspension line fixed to the own body,
// held by a spring of the suspension's frequency and damping ratio, and turns freely; the
// motor drives the wheel's turning speed relative to the own body. The suspension's `angle` is
// the line's world angle when the joint connects.
class WheelJoint2D final : public AnchoredJoint2D {
 public:
  static void Describe(TypeBuilder<WheelJoint2D>& t);
  Kind GetKind() const override { return Kind::Wheel; }
  const JointSuspension2D& Suspension() const { return suspension_; }
  void Suspension(const JointSuspension2D& v);
  bool UseMotor() const { return useMotor_; }
  void UseMotor(bool v) { Set(useMotor_, v); }
  const JointMotor2D& Motor() const { return motor_; }
  void Motor(const JointMotor2D& v) { Set(motor_, v); }

 protected:
  std::string InvalidAnchoredSetting() const override;
  void ConnectAnchored(const Transform& own) override;

 private:
  friend class detail2d::Joints2D;
  JointSuspension2D suspension_;
  bool useMotor_ = false;
  JointMotor2D motor_;
  float localAngle_ = 0.0f;  // run-time: the line's angle in the own body's frame (radians)
};

}  // namespace orbitkit
