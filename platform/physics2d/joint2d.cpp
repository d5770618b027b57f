// The 2D joint components: stored settings, connecting, and the rules of valid settings. The
// simulation side is in joints2d.cpp.
#include "platform/physics2d/joint2d.hpp"

#include "platform/physics2d/joint_kinds2d.hpp"
#include "platform/physics2d/joints2d_internal.hpp"
#include "platform/physics2d/plane2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/joint_book.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {
namespace {

// Takes the point at local z = 0 through the whole transform, scale included, and drops the
// resulting z.
Vec2f WorldPoint(const Transform& t, Vec2f local) {
  const Vec3f p = t.TransformPoint(Vec3f(local.x, local.y, 0.0f));
  return Vec2f(p.x, p.y);
}

// The inverse of WorldPoint for objects turned only about z. The point is given the object's own
// z, so that an object away from z = 0 and tilted out of the plane doesn't mix that depth into the
// local x and y.
Vec2f LocalPoint(const Transform& t, Vec2f world) {
  const Vec3f p = t.InverseTransformPoint(Vec3f(world.x, world.y, t.Position().z));
  return Vec2f(p.x, p.y);
}

// Shared by the hinge, slider and wheel. The speed may have either sign, the torque limit may not
// be negative, and the names carry the "motor." prefix so that a problem points at the nested
// field.
void CheckMotor(JointSettingCheck& check, const JointMotor2D& m) {
  check.Finite("motor.motorSpeed", m.motorSpeed)
      .NonNegative("motor.maxMotorTorque", m.maxMotorTorque);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Joint2D

void Joint2D::Describe(TypeBuilder<Joint2D>& t) {
  t.Requires<Rigidbody2D>();
  // restAngle_ and connected_ are not described: Connect works them out from the transforms.
  t.Field("connectedBody", &Joint2D::connectedBody_);
  t.Field("enableCollision", &Joint2D::enableCollision_);
  t.Field("breakForce", &Joint2D::breakForce_).Numbers(NumberRule::AllowInfinity);
  t.Field("breakTorque", &Joint2D::breakTorque_).Numbers(NumberRule::AllowInfinity);
}

void Joint2D::OnEnable() {
  GetScene().System<PhysicsWorld2D>().Internal().Joints().Add(*this);
}

void Joint2D::OnDisable() {
  // The node leads back to the set of joints that holds this joint. Without a node there is
  // nothing to leave, and Changed likewise does nothing.
  if (node_ != nullptr) node_->owner->Remove(*this);
}

void Joint2D::Changed() {
  if (node_ != nullptr) node_->owner->Changed(*this);
}

bool Joint2D::IsSimulated() const {
  // Having a node is not enough: a registered joint can still be out of the engine.
  return node_ != nullptr && node_->inEngine;
}

void Joint2D::ConnectedBody(Ref<Rigidbody2D> body) {
  connectedBody_ = body;
  // Connect runs before Changed so that the report finds the rest angle and anchors already taken
  // for the new body. Unlike the anchor setters, this connects even a joint that was not connected
  // before.
  Connect();
  Changed();
}

// Takes the present pose of both objects as the joint's rest pose, so calling it again after they
// have moved gives a different joint. The base stores the rest angle, then ConnectKind lets the
// kind derive its own values.
void Joint2D::Connect() {
  const Transform& own = GetTransform();
  const Transform* other = nullptr;
  // An empty reference (slot 0) means the joint is connected to the world, and `other` stays null.
  // A reference whose body is gone returns early instead, leaving the rest angle, the anchors and
  // connected_ as they were.
  if (const Rigidbody2D* body = connectedBody_.Get())
    other = &body->GetTransform();
  else if (connectedBody_.Key().slot != 0)
    return;  // a destroyed body: nothing to connect to
  const float otherAngle = other != nullptr ? PlaneAngleRadians(other->Rotation()) : 0.0f;
  // In radians, the other angle minus the own one: a body at 90 degrees and an own angle of 30
  // give 60 degrees, about 1.047. Connected to the world, the other angle is 0 and the result is
  // -30 degrees.
  restAngle_ = otherAngle - PlaneAngleRadians(own.Rotation());
  ConnectKind(own, other);
  connected_ = true;
}

// Returns an empty string when the settings are valid. The settings common to all joints are
// checked first, and the kind's own check runs only when those pass.
std::string Joint2D::InvalidSetting() const {
  JointSettingCheck check;
  check.BreakLimit("breakForce", breakForce_).BreakLimit("breakTorque", breakTorque_);
  if (const Rigidbody2D* body = connectedBody_.Get();
      body != nullptr && body == GetComponent<Rigidbody2D>())
    check.Fail("connectedBody is the joint's own body");
  if (!check.Problem().empty()) return check.Problem();
  return InvalidKindSetting();
}

// ---------------------------------------------------------------------------------------------
// AnchoredJoint2D

void AnchoredJoint2D::Describe(TypeBuilder<AnchoredJoint2D>& t) {
  t.Base<Joint2D>();
  t.Field("anchor", &AnchoredJoint2D::anchor_);
  t.Field("connectedAnchor", &AnchoredJoint2D::connectedAnchor_);
  t.Field("autoConfigureConnectedAnchor", &AnchoredJoint2D::autoConfigureConnectedAnchor_);
}

void AnchoredJoint2D::Anchor(Vec2f anchor) {
  anchor_ = anchor;
  // The connected anchor may be derived from this one, so a connected joint works it out again.
  // Connect also takes the rest angle anew from the present pose. Before the first connection the
  // value is only stored.
  if (IsConnected()) Connect();
  Changed();
}

void AnchoredJoint2D::ConnectedAnchor(Vec2f anchor) {
  connectedAnchor_ = anchor;
  // With automatic configuration on, a connected joint overwrites the value just stored. With it
  // off the value stays, and the rest angle is not taken again.
  if (IsConnected() && autoConfigureConnectedAnchor_) Connect();  // it reads back the computed one
  Changed();
}

void AnchoredJoint2D::AutoConfigureConnectedAnchor(bool automatic) {
  autoConfigureConnectedAnchor_ = automatic;
  // Switching on replaces the connected anchor at once; switching off keeps the last computed one
  // as the starting value.
  if (IsConnected()) Connect();
  Changed();
}

void AnchoredJoint2D::ConnectKind(const Transform& own, const Transform* connected) {
  if (autoConfigureConnectedAnchor_) {
    // Both anchors are made to name the same world point. With the own object unrotated and
    // unscaled at (2, 0), anchor (1, 0) lies at world (3, 0); a like body at (5, 0) gets (-2, 0),
    // and without a body the world point itself is stored.
    const Vec2f world = WorldPoint(own, anchor_);
    connectedAnchor_ = connected != nullptr ? LocalPoint(*connected, world) : world;
  }
  // Outside the condition because the slider and wheel need their axis even when the connected
  // anchor is set by hand.
  ConnectAnchored(own);
}

// Continues Joint2D::InvalidSetting for anchored kinds: the anchors first, then the kind's own
// settings through InvalidAnchoredSetting.
std::string AnchoredJoint2D::InvalidKindSetting() const {
  JointSettingCheck check;
  check.Finite("anchor", anchor_).Finite("connectedAnchor", connectedAnchor_);
  if (!check.Problem().empty()) return check.Problem();
  return InvalidAnchoredSetting();
}

// ---------------------------------------------------------------------------------------------
// Value types

void JointMotor2D::Describe(TypeBuilder<JointMotor2D>& t) {
  t.Field("motorSpeed", &JointMotor2D::motorSpeed);
  t.Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}

void JointAngleLimits2D::Describe(TypeBuilder<JointAngleLimits2D>& t) {
  t.Field("min", &JointAngleLimits2D::min);
  t.Field("max", &JointAngleLimits2D::max);
}

void JointTranslationLimits2D::Describe(TypeBuilder<JointTranslationLimits2D>& t) {
  t.Field("min", &JointTranslationLimits2D::min);
  t.Field("max", &JointTranslationLimits2D::max);
}

void JointSuspension2D::Describe(TypeBuilder<JointSuspension2D>& t) {
  t.Field("dampingRatio", &JointSuspension2D::dampingRatio);
  t.Field("frequency", &JointSuspension2D::frequency);
  // Degrees against the world's axes; WheelJoint2D::ConnectAnchored makes it relative to the
  // object.
  t.Field("angle", &JointSuspension2D::angle);
}

// ---------------------------------------------------------------------------------------------
// Kinds

void FixedJoint2D::Describe(TypeBuilder<FixedJoint2D>& t) {
  t.Name("FixedJoint2D");
  t.Base<AnchoredJoint2D>();
  t.Field("dampingRatio", &FixedJoint2D::dampingRatio_);
  t.Field("frequency", &FixedJoint2D::frequency_);
}

std::string FixedJoint2D::InvalidAnchoredSetting() const {
  JointSettingCheck check;
  check.NonNegative("dampingRatio", dampingRatio_).NonNegative("frequency", frequency_);
  return check.Problem();
}

void SpringJoint2D::Describe(TypeBuilder<SpringJoint2D>& t) {
  t.Name("SpringJoint2D");
  t.Base<AnchoredJoint2D>();
  t.Field("distance", &SpringJoint2D::distance_);
  t.Field("dampingRatio", &SpringJoint2D::dampingRatio_);
  t.Field("frequency", &SpringJoint2D::frequency_);
}

std::string SpringJoint2D::InvalidAnchoredSetting() const {
  JointSettingCheck check;
  check.NonNegative("distance", distance_)
      .NonNegative("dampingRatio", dampingRatio_)
      .NonNegative("frequency", frequency_);
  return check.Problem();
}

void DistanceJoint2D::Describe(TypeBuilder<DistanceJoint2D>& t) {
  t.Name("DistanceJoint2D");
  t.Base<AnchoredJoint2D>();
  t.Field("distance", &DistanceJoint2D::distance_);
  t.Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_);
}

std::string DistanceJoint2D::InvalidAnchoredSetting() const {
  JointSettingCheck check;
  check.NonNegative("distance", distance_);
  return check.Problem();
}

void FrictionJoint2D::Describe(TypeBuilder<FrictionJoint2D>& t) {
  t.Name("FrictionJoint2D");
  t.Base<AnchoredJoint2D>();
  t.Field("maxForce", &FrictionJoint2D::maxForce_);
  t.Field("maxTorque", &FrictionJoint2D::maxTorque_);
}

std::string FrictionJoint2D::InvalidAnchoredSetting() const {
  JointSettingCheck check;
  check.NonNegative("maxForce", maxForce_).NonNegative("maxTorque", maxTorque_);
  return check.Problem();
}

void HingeJoint2D::Describe(TypeBuilder<HingeJoint2D>& t) {
  t.Name("HingeJoint2D");
  t.Base<AnchoredJoint2D>();
  t.Field("useMotor", &HingeJoint2D::useMotor_);
  t.Field("motor", &HingeJoint2D::motor_);
  t.Field("useLimits", &HingeJoint2D::useLimits_);
  t.Field("limits", &HingeJoint2D::limits_);
}

std::string HingeJoint2D::InvalidAnchoredSetting() const {
  JointSettingCheck check;
  // The motor and the limits are checked whether or not useMotor_ and useLimits_ are on, so a bad
  // value is reported before it is switched on.
  CheckMotor(check, motor_);
  check.Finite("limits.min", limits_.min).Finite("limits.max", limits_.max);
  return check.Problem();
}

void RelativeJoint2D::Describe(TypeBuilder<RelativeJoint2D>& t) {
  t.Name("RelativeJoint2D");
  t.Base<Joint2D>();
  t.Field("maxForce", &RelativeJoint2D::maxForce_);
  t.Field("maxTorque", &RelativeJoint2D::maxTorque_);
  t.Field("correctionScale", &RelativeJoint2D::correctionScale_);
  t.Field("autoConfigureOffset", &RelativeJoint2D::autoConfigureOffset_);
  t.Field("linearOffset", &RelativeJoint2D::linearOffset_);
  t.Field("angularOffset", &RelativeJoint2D::angularOffset_);
}

void RelativeJoint2D::AutoConfigureOffset(bool v) {
  autoConfigureOffset_ = v;
  // Switching on measures the offsets from the present pose; switching off leaves the last ones in
  // place, since ConnectKind then returns at once.
  if (IsConnected()) Connect();
  Changed();
}

void RelativeJoint2D::ConnectKind(const Transform& own, const Transform* connected) {
  if (!autoConfigureOffset_) return;
  // Without a connected body the offsets are measured to the world's origin at angle 0.
  const Vec3f at = connected != nullptr ? connected->Position() : Vec3f(0.0f);
  const float ownAngle = PlaneAngleRadians(own.Rotation());
  const float otherAngle = connected != nullptr ? PlaneAngleRadians(connected->Rotation()) : 0.0f;
  // The connected body's place in the own body's frame (rotation only: bodies are unscaled).
  const Vec2f d(at.x - own.Position().x, at.y - own.Position().y);
  const float c = std::cos(ownAngle), s = std::sin(ownAngle);
  // Turns the world difference back by the own angle. For an own body at (1, 0) turned by 90
  // degrees and another at (1, 3) with angle 0, d is (0, 3), the linear offset is (3, 0) and the
  // angular offset is -90.
  linearOffset_ = Vec2f(c * d.x + s * d.y, -s * d.x + c * d.y);
  angularOffset_ = (otherAngle - ownAngle) * kRadToDeg;
}

std::string RelativeJoint2D::InvalidKindSetting() const {
  JointSettingCheck check;
  check.NonNegative("maxForce", maxForce_)
      .NonNegative("maxTorque", maxTorque_)
      .InRange("correctionScale", correctionScale_, 0.0f, 1.0f)
      .Finite("linearOffset", linearOffset_)
      .Finite("angularOffset", angularOffset_);
  return check.Problem();
}

void SliderJoint2D::Describe(TypeBuilder<SliderJoint2D>& t) {
  t.Name("SliderJoint2D");
  t.Base<AnchoredJoint2D>();
  // The world angle is what is described; localAngle_ is derived from it on connecting.
  t.Field("angle", &SliderJoint2D::angle_);
  t.Field("useMotor", &SliderJoint2D::useMotor_);
  t.Field("motor", &SliderJoint2D::motor_);
  t.Field("useLimits", &SliderJoint2D::useLimits_);
  t.Field("limits", &SliderJoint2D::limits_);
}

void SliderJoint2D::Angle(float v) {
  angle_ = v;
  // localAngle_ depends on angle_ and has to be worked out again. Connecting also renews the rest
  // angle and, when automatic, the connected anchor.
  if (IsConnected()) Connect();
  Changed();
}

void SliderJoint2D::ConnectAnchored(const Transform& own) {
  // Converts the axis from a world angle in degrees to radians relative to the object as it stands
  // now: angle 90 on an object turned by 30 gives 60 degrees, about 1.047.
  localAngle_ = angle_ * kDegToRad - PlaneAngleRadians(own.Rotation());
}

std::string SliderJoint2D::InvalidAnchoredSetting() const {
  JointSettingCheck check;
  check.Finite("angle", angle_);
  CheckMotor(check, motor_);
  check.Finite("limits.min", limits_.min).Finite("limits.max", limits_.max);
  return check.Problem();
}

void TargetJoint2D::Describe(TypeBuilder<TargetJoint2D>& t) {
  t.Name("TargetJoint2D");
  t.Base<Joint2D>();
  t.Field("anchor", &TargetJoint2D::anchor_);
  t.Field("target", &TargetJoint2D::target_);
  t.Field("maxForce", &TargetJoint2D::maxForce_);
  t.Field("dampingRatio", &TargetJoint2D::dampingRatio_);
  t.Field("frequency", &TargetJoint2D::frequency_);
}

// The value is stored first, so it holds whichever way is taken. MoveTarget is tried only with a
// node; when it returns false, Changed reports the edit as for any other setting. Without a node
// the target is only stored.
void TargetJoint2D::Target(Vec2f v) {
  target_ = v;
  // A target that moves every frame (a dragged body) moves the joint's, without a rebuild.
  if (Node() == nullptr || !Node()->owner->MoveTarget(*this)) Changed();
}

std::string TargetJoint2D::InvalidKindSetting() const {
  JointSettingCheck check;
  check.Finite("anchor", anchor_)
      .Finite("target", target_)
      .NonNegative("maxForce", maxForce_)
      .NonNegative("dampingRatio", dampingRatio_)
      .NonNegative("frequency", frequency_);
  return check.Problem();
}

void WheelJoint2D::Describe(TypeBuilder<WheelJoint2D>& t) {
  t.Name("WheelJoint2D");
  t.Base<AnchoredJoint2D>();
  t.Field("suspension", &WheelJoint2D::suspension_);
  t.Field("useMotor", &WheelJoint2D::useMotor_);
  t.Field("motor", &WheelJoint2D::motor_);
}

void WheelJoint2D::Suspension(const JointSuspension2D& v) {
  suspension_ = v;
  // The angle inside the suspension feeds localAngle_, so replacing the struct means connecting
  // again. This happens even if only the frequency or damping differs, and the rest angle is then
  // taken anew as well.
  if (IsConnected()) Connect();
  Changed();
}

void WheelJoint2D::ConnectAnchored(const Transform& own) {
  // The slider's rule, applied to the suspension axis: angle 90 gives a quarter turn on a level
  // object and 0 on one already turned by 90 degrees.
  localAngle_ = suspension_.angle * kDegToRad - PlaneAngleRadians(own.Rotation());
}

std::string WheelJoint2D::InvalidAnchoredSetting() const {
  JointSettingCheck check;
  check.NonNegative("suspension.dampingRatio", suspension_.dampingRatio)
      .NonNegative("suspension.frequency", suspension_.frequency)
      .Finite("suspension.angle", suspension_.angle);
  // Checked even while useMotor_ is off, as for the hinge and slider.
  CheckMotor(check, motor_);
  return check.Problem();
}

}  // namespace orbitkit
