/*
 * Holds a body's settings and passes them to its record in the simulation, node_. Most setters
 * check the value, store it in the component and then push it to the record if there is one, so a
 * null node_ means the value is only remembered. Velocity and pose are read from the simulation
 * while the record exists, and pose reads sync first so that pending transform changes show.
 * Forces and moves are not remembered: without a record they are dropped.
 */
#include "platform/physics3d/rigidbody.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics3d/world_internal.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/limits.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {
namespace {

// Logs the refusal and names the object; the caller then returns or keeps its old value.
bool Finite(const Rigidbody& rb, const Vec3f& v, const char* what) {
  if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return true;
  Log::Error("Rigidbody on '{}': ignored a {} that is not finite", rb.GetGameObject().Name(), what);
  return false;
}
bool Finite(const Rigidbody& rb, float v, const char* what) {
  return Finite(rb, Vec3f(v), what);
}

}  // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
  t.Name("Rigidbody");
  t.Field("mass", &Rigidbody::mass_).Numbers(NumberRule::Mass);
  t.Field("drag", &Rigidbody::drag_);
  t.Field("angularDrag", &Rigidbody::angularDrag_);
  t.Field("useGravity", &Rigidbody::useGravity_);
  t.Field("isKinematic", &Rigidbody::isKinematic_);
  t.Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity_);
}

void Rigidbody::OnEnable() {
  GetScene().System<PhysicsWorld3D>().Add(*this);
}

// Reaches the world through the record, because System<PhysicsWorld3D>() would create a world just
// to remove a body from it.
void Rigidbody::OnDisable() {
  if (node_) node_->world->owner.Remove(*this);
}

void Rigidbody::Mass(float mass) {
  if (!Finite(*this, mass, "mass")) return;
  mass_ = std::clamp(mass, kMinimumMass, limits::kMaxMass);
  if (node_) node_->world->BodySettingsChanged(*node_);
}
void Rigidbody::Drag(float drag) {
  // The check has to come before the clamp: std::max(NaN, 0) returns NaN.
  if (Finite(*this, drag, "drag")) drag_ = std::max(drag, 0.0f);
  if (node_) node_->Mirror(*this);
}
void Rigidbody::AngularDrag(float drag) {
  if (Finite(*this, drag, "angular drag")) angularDrag_ = std::max(drag, 0.0f);
  if (node_) node_->Mirror(*this);
}
void Rigidbody::UseGravity(bool use) {
  useGravity_ = use;
  if (node_ == nullptr) return;
  if (node_->useGravity != use) node_->Mirror(*this);
  // A sleeping body would not react to the change until something else woke it.
  node_->body->activate(true);
}
void Rigidbody::IsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (node_ == nullptr) return;
  node_->Mirror(*this);
  node_->world->BodySettingsChanged(*node_);
}
void Rigidbody::MaxAngularVelocity(float radiansPerSecond) {
  // Only NaN is refused here, and Finite is called just to log it; infinity passes as a limit.
  if (std::isnan(radiansPerSecond))
    return (void)Finite(*this, radiansPerSecond, "maximum angular velocity");
  const float max = std::max(radiansPerSecond, 0.0f);
  if (max == maxAngularVelocity_) return;  // companions set it at every push
  maxAngularVelocity_ = max;
  if (node_ == nullptr) return;
  node_->Mirror(*this);
  node_->world->SpinLimitChanged(*node_);
}

Vec3f Rigidbody::Velocity() const {
  return node_ ? detail3d::ToGlm(node_->body->getLinearVelocity()) : velocity_;
}
void Rigidbody::Velocity(const Vec3f& velocity) {
  if (!Finite(*this, velocity, "velocity")) return;
  velocity_ = velocity;
  // A kinematic body remembers the value but its simulated velocity is left alone.
  if (node_ == nullptr || isKinematic_) return;
  node_->body->setLinearVelocity(detail3d::ToBt(velocity));
  node_->body->activate(true);
}
Vec3f Rigidbody::AngularVelocity() const {
  return node_ ? detail3d::ToGlm(node_->body->getAngularVelocity()) : angularVelocity_;
}
void Rigidbody::AngularVelocity(const Vec3f& radiansPerSecond) {
  if (!Finite(*this, radiansPerSecond, "angular velocity")) return;
  angularVelocity_ = radiansPerSecond;
  if (node_ == nullptr || isKinematic_) return;
  node_->body->setAngularVelocity(detail3d::ToBt(radiansPerSecond));
  node_->body->activate(true);
}

Vec3f Rigidbody::Position() const {
  if (node_ == nullptr) return GetTransform().Position();
  node_->world->Sync();
  return detail3d::ToGlm(node_->ObjectPose().getOrigin());
}
Quatf Rigidbody::Rotation() const {
  if (node_ == nullptr) return GetTransform().Rotation();
  node_->world->Sync();
  return detail3d::ToGlm(node_->ObjectPose().getRotation());
}
Vec3f Rigidbody::WorldCenterOfMass() const {
  if (node_ == nullptr) return GetTransform().Position();
  node_->world->Sync();
  // Bullet places a body's origin at its centre of mass, so this differs from Position when the
  // mass is off the object's origin.
  return detail3d::ToGlm(node_->body->getWorldTransform().getOrigin());
}

// Does not move anything yet: the target waits for the next step, and a second call before it
// replaces the first.
void Rigidbody::MovePosition(const Vec3f& position) {
  if (node_ && Finite(*this, position, "position")) {
    node_->movePosition = position;
    node_->QueueMove();
  }
}
void Rigidbody::MoveRotation(const Quatf& rotation) {
  // Accepts a quaternion that is not of unit length; an infinite component turns into NaN here and
  // is refused below.
  const Quatf q = glm::normalize(rotation);
  if (!std::isfinite(q.w) || !Finite(*this, Vec3f(q.x, q.y, q.z), "rotation")) return;
  if (node_ == nullptr) return;
  node_->moveRotation = q;
  node_->QueueMove();
}

void Rigidbody::AddForce(const Vec3f& force, ForceApplyMode mode) {
  if (node_) node_->AddForce(force, mode);
}

void Rigidbody::AddForceAtPositionInWorld(const Vec3f& force, const Vec3f& point,
                                          ForceApplyMode mode) {
  detail3d::BodyNode* n = node_;
  if (n == nullptr) return;
  n->world->Sync();
  const Vec3f center = detail3d::ToGlm(n->body->getWorldTransform().getOrigin());
  // A force off the centre acts as the same force at the centre plus this torque. A force of (0,
  // 0, 10) applied 2 along x gives (0, -20, 0).
  const Vec3f torque = glm::cross(point - center, force);
  if (mode == ForceApplyMode::Force && detail3d::BodyNode::AllFinite(force) &&
      detail3d::BodyNode::AllFinite(torque))
    return Push(force, torque);
  n->AddForce(force, mode);
  n->AddTorque(torque, mode);
}

// Needs node_ to be set, as it is used unchecked. The world's list does not filter duplicates
// itself.
void Rigidbody::Pushed() {
  pushed_ = true;
  node_->world->pushed.emplace_back(this);
}

void Rigidbody::AddTorque(const Vec3f& torque, ForceApplyMode mode) {
  if (node_) node_->AddTorque(torque, mode);
}

void Rigidbody::AddExplosionForce(float force, const Vec3f& centre, float radius,
                                  float upwardsModifier, ForceApplyMode mode) {
  if (node_ == nullptr) return;
  const Vec3f body = WorldCenterOfMass();
  float scale = 1.0f;
  if (radius > 0.0f) {
    const float distance = glm::length(body - centre);
    if (distance >= radius) return;
    // Falls off in a straight line: at distance 4 of radius 10 the scale is 0.6. A radius of 0 or
    // less skips this and gives full force at any distance.
    scale = 1.0f - distance / radius;
  }
  // Lowering the source tilts the push upwards, while the falloff above still uses the real
  // centre.
  const Vec3f away = body - (centre - kUp * upwardsModifier);
  const float length = glm::length(away);
  // A body exactly at the lowered source has no direction to be pushed in.
  if (!(length > 0.0f)) return;
  node_->AddForce(away / length * (force * scale), mode);
}

// A body outside the world counts as awake.
bool Rigidbody::IsSleeping() const {
  return node_ != nullptr && !node_->body->isActive();
}
void Rigidbody::WakeUp() {
  if (node_) node_->body->activate(true);
}

}  // namespace orbitkit
