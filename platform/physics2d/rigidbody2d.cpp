/*
 * Keeps a 2D body's settings in the component and mirrors them into its Box2D body while node_ is
 * set. Setters check the value, store it, and only then stop if there is no node, so a setting
 * made out of the world is kept. Forces in Force mode go straight to Box2D, while impulses and
 * moves are recorded on the node and queued with the world for the next step.
 */
#include "platform/physics2d/rigidbody2d.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/physics2d/plane2d.hpp"
#include "platform/physics2d/world2d_internal.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/limits.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {

namespace {
// A setting that must be finite: false (with one error naming the object and the setting) when
// it is not.
bool FiniteSetting(const Rigidbody2D& rb, std::string_view setting, bool finite) {
  // Hands the caller's own test result back, so a setter can check, report and return in one line
  // before anything is stored.
  if (!finite)
    Log::Error("Rigidbody2D on '{}': refused a {} that is not finite", rb.GetGameObject().Name(),
               setting);
  return finite;
}
}  // namespace

bool Rigidbody2D::RefuseForce() const {
  // Forces come every step from whatever gives them: say it once per body, not once per step.
  if (!warnedForce_)
    Log::Error("Rigidbody2D on '{}': ignored a force or torque that is not finite (reported once)",
               GetGameObject().Name());
  // The flag is mutable because the force check is const.
  warnedForce_ = true;
  return false;
}

// Binds the fields themselves, not the setters; the two velocities are not among them.
void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
  t.Name("Rigidbody2D");
  t.Field("bodyType", &Rigidbody2D::bodyType);
  t.Field("mass", &Rigidbody2D::mass).Numbers(NumberRule::Mass);
  t.Field("gravityScale", &Rigidbody2D::gravityScale);
}

void Rigidbody2D::OnEnable() {
  GetScene().System<PhysicsWorld2D>().Add(*this);
}

void Rigidbody2D::OnDisable() {
  // Uses FindSystem, which may give null, so that disabling never needs a world to exist.
  if (auto* world = GetScene().FindSystem<PhysicsWorld2D>()) world->Remove(*this);
}

void Rigidbody2D::BodyType(RigidbodyType2D type) {
  bodyType = type;
  // A static body has no velocity, so the stored values are cleared too; otherwise an old velocity
  // would be read back, or handed to the body, later.
  if (type == RigidbodyType2D::Static) {
    velocity_ = Vec2f(0.0f);
    angularVelocity_ = 0.0f;
  }
  if (node_ == nullptr) return;
  node_->body->SetType(detail2d::ToB2(type));
  // Box2D's SetType recomputes the mass from the fixtures, so the mass setting must be applied
  // again after it, not before.
  detail2d::ApplyMass(*node_);
  node_->body->SetAwake(true);
}

void Rigidbody2D::Mass(float kilograms) {
  if (!FiniteSetting(*this, "mass", std::isfinite(kilograms))) return;
  // Zero and negative masses become 0.0001. NaN has to be refused earlier, because clamp would let
  // it through.
  mass = std::clamp(kilograms, detail2d::kMinimumMass2D, limits::kMaxMass);
  if (node_ == nullptr) return;
  detail2d::ApplyMass(*node_);
  node_->body->SetAwake(true);
}

void Rigidbody2D::GravityScale(float scale) {
  if (!FiniteSetting(*this, "gravity scale", std::isfinite(scale))) return;
  gravityScale = scale;
  if (node_ == nullptr) return;
  node_->body->SetGravityScale(scale);
  // Box2D does not apply gravity to a sleeping body, and changing the scale does not wake it.
  node_->body->SetAwake(true);
}

Vec2f Rigidbody2D::Velocity() const {
  return node_ != nullptr ? detail2d::FromB2(node_->body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::Velocity(Vec2f velocity) {
  // Tested before the finite check, so a static body ignores every value without an error.
  if (bodyType == RigidbodyType2D::Static) return;
  if (!FiniteSetting(*this, "velocity", limits::Finite(velocity))) return;
  velocity_ = velocity;
  if (node_ == nullptr) return;
  node_->body->SetLinearVelocity(detail2d::ToB2(velocity));
  // SetLinearVelocity wakes the body only for a nonzero velocity; this covers zero as well.
  node_->body->SetAwake(true);
}

float Rigidbody2D::AngularVelocity() const {
  return node_ != nullptr ? node_->body->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::AngularVelocity(float degreesPerSecond) {
  if (bodyType == RigidbodyType2D::Static) return;
  if (!FiniteSetting(*this, "angular velocity", std::isfinite(degreesPerSecond))) return;
  angularVelocity_ = degreesPerSecond;
  if (node_ == nullptr) return;
  // Box2D works in radians: 180 degrees per second is stored as 180 but given to the body as about
  // 3.14.
  node_->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
  node_->body->SetAwake(true);
}

Vec2f Rigidbody2D::Position() const {
  if (node_ == nullptr) {
    const Vec3f p = GetTransform().Position();
    return {p.x, p.y};
  }
  // Brings transform changes made since the last step into the body first; the position read next
  // could be out of date without it.
  GetScene().System<PhysicsWorld2D>().SyncTransforms();
  return detail2d::FromB2(node_->body->GetPosition());
}

float Rigidbody2D::Rotation() const {
  // A quaternion cannot tell 720 degrees from 0, so whole turns are lost here, unlike the angle
  // Box2D keeps.
  if (node_ == nullptr) return PlaneAngleRadians(GetTransform().Rotation()) * kRadToDeg;
  GetScene().System<PhysicsWorld2D>().SyncTransforms();
  return node_->body->GetAngle() * kRadToDeg;
}

void Rigidbody2D::MovePosition(Vec2f position) {
  if (node_ == nullptr) return;
  if (!FiniteSetting(*this, "move position", limits::Within(position, limits::kMaxCoordinate)))
    return;
  // Only records the target: a second call before the step replaces the first. Position and
  // rotation have separate flags, so both can be pending at once.
  node_->movePosition = true;
  node_->moveTarget = detail2d::ToB2(position);
  GetScene().System<PhysicsWorld2D>().Internal().QueueMove(*node_);
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (node_ == nullptr) return;
  if (!FiniteSetting(*this, "move rotation", std::isfinite(degrees))) return;
  node_->moveRotation = true;
  node_->moveAngle = degrees * kDegToRad;
  GetScene().System<PhysicsWorld2D>().Internal().QueueMove(*node_);
}

void Rigidbody2D::AddForce(Vec2f force, ForceApplyMode2D mode) {
  if (node_ == nullptr || bodyType != RigidbodyType2D::Dynamic) return;
  if (!FiniteForce(limits::Finite(force))) return;
  if (mode == ForceApplyMode2D::Impulse) {
    // Impulses add up until the step: (2, 0) and (4, 0) on a 2 kg body give one change of 3 m/s.
    // The b2Body is not touched here, which is why Velocity still reads the old value.
    node_->impulse += detail2d::ToB2(force);
    node_->world->QueueImpulse(*node_);
  } else {
    // The last argument wakes the body; Box2D drops a force given to a sleeping one.
    node_->body->ApplyForceToCenter(detail2d::ToB2(force), true);
  }
}

void Rigidbody2D::AddForceAtPosition(Vec2f force, Vec2f position, ForceApplyMode2D mode) {
  if (node_ == nullptr || bodyType != RigidbodyType2D::Dynamic) return;
  if (!FiniteForce(limits::Finite(force, position))) return;
  if (mode == ForceApplyMode2D::Impulse) {
    const b2Vec2 j = detail2d::ToB2(force);
    node_->impulse += j;
    node_->pointImpulse += j;
    // The moment is taken about the body's position at the time of the call, not its centre of
    // mass. Keeping pointImpulse apart from the total allows a later shift to the centre of mass,
    // since impulses from AddForce carry no moment. With the body at (1, 0), an impulse (0, 2) at
    // (3, 0) has the arm (2, 0) and adds 4.
    node_->impulseMoment += b2Cross(detail2d::ToB2(position) - node_->body->GetPosition(), j);
    node_->world->QueueImpulse(*node_);
  } else {
    node_->body->ApplyForce(detail2d::ToB2(force), detail2d::ToB2(position), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceApplyMode2D mode) {
  if (node_ == nullptr || bodyType != RigidbodyType2D::Dynamic) return;
  if (!FiniteForce(std::isfinite(torque))) return;
  if (mode == ForceApplyMode2D::Impulse) {
    // Kept apart from impulseMoment because a pure angular impulse does not depend on any
    // reference point.
    node_->angularImpulse += torque;
    node_->world->QueueImpulse(*node_);
  } else {
    node_->body->ApplyTorque(torque, true);
  }
}

bool Rigidbody2D::IsAwake() const {
  return node_ != nullptr && node_->body->IsAwake();
}

void Rigidbody2D::WakeUp() {
  if (node_ != nullptr) node_->body->SetAwake(true);
}

}  // namespace orbitkit
