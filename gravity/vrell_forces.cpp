// The force origin, the seven force laws and counter-gravity.
//
// Names in the formulas: P = forcePower, kv / kw = the two dampings, v / w = the body's velocity
// and angular velocity, m = its mass, O = the origin, Fw / Rt = the field's forward and right
// axes. The direction laws push along D = Fw·P (projectForward or a ray field) or
// D = P·(body position − O), which is not normalised: the push grows with the distance from O.
#include <cmath>

#include <glm/geometric.hpp>

#include "gravity/vrell.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/physics.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/transform.hpp"

namespace Vrellmoor {

namespace {

// The damping term kw·w, not read for a damping of 0 (as in FieldCore::Damped).
Vec3f AngularDamping(float kw, const Rigidbody& rigid) {
  return kw != 0.0f ? kw * rigid.AngularVelocity() : Vec3f(0.0f);
}

}  // namespace

Vec3f Vrell::ForceOrigin(const Rigidbody& rigid, const Transform& trans, Collider& coll,
                         float heightOffset) const {
  const ForcePositionProperties& fp = forcePositionProperties;
  if (fp.ForcePosition() != ForcePosition::ClosestCollider || fp.ClosestColliders().empty())
    return trans.Position();
  return ClosestColliderOrigin(rigid, trans, coll, heightOffset);
}

Vec3f Vrell::ClosestColliderOrigin(const Rigidbody& rigid, const Transform& trans, Collider& coll,
                                   float heightOffset) const {
  const ForcePositionProperties& fp = forcePositionProperties;
  // When no listed collider is usable the nearest point is the infinite point; the origin
  // then stays at the field rather than becoming a point no force can come from.
  if (fp.UseEffectedClosestPoint()) {
    const Vec3f p = coll.GetTransform().Position();
    const Vec3f cp = FindClosestPoints(p, fp.ClosestColliders());
    if (!IsFinite(cp)) return trans.Position();
    const Vec3f q = FindClosestPoints(cp, Ref<Collider>(coll));
    return GetVectorHeightOffset(
        cp, p, heightOffset + std::abs(glm::length(p - cp) - glm::length(cp - q)));
  }
  const Vec3f b = rigid.Position();
  const Vec3f cp = FindClosestPoints(b, fp.ClosestColliders());
  if (!IsFinite(cp)) return trans.Position();
  return GetVectorHeightOffset(cp, b, heightOffset);
}

// The law runs inline here: this runs once per body and step.
[[gnu::flatten]] void Vrell::ApplyForce(Rigidbody& rigid, Transform& trans, Collider& coll) {
  const Vec3f origin = ForceOrigin(rigid, trans, coll, forcePositionProperties.HeightOffset());

  // An unknown law gives no force and no counter-gravity.
  if (ApplyLaw(forceType, rigid, origin, trans)) AddCounterGravity(rigid);
}

Vec3f Vrell::Direction(const Rigidbody& rigid, Vec3f origin, const Transform& trans) const {
  if (projectForward || shape == Shape::Raycast) return trans.Forward() * forcePower;
  return forcePower * (rigid.GetTransform().Position() - origin);
}

void Vrell::AddCounterGravity(Rigidbody& rigid) const {
  if (counterGravity && rigid.UseGravity())
    rigid.AddForce(-orbitkit::Physics::Gravity() * counterGravityMultiplier,
                   ForceApplyMode::Acceleration);
}

void Vrell::ApplyVrellForceAtPosition(Rigidbody& rigid, Vec3f transPos, Transform& trans) {
  const Vec3f force = Damped(Direction(rigid, transPos, trans), rigid);
  rigid.AddForceAtPosition(force, transPos, forceMode);
}

void Vrell::ApplyVrellForce(Rigidbody& rigid, Vec3f transPos, Transform& trans) {
  const Vec3f force = Damped(Direction(rigid, transPos, trans), rigid);
  rigid.AddForce(force, forceMode);
}

void Vrell::ApplyVrellTorque(Rigidbody& rigid, Vec3f /*transPos*/, Transform& trans) {
  const Vec3f damping = AngularDamping(angularVelocityDamping, rigid);  // w before the limit
  rigid.MaxAngularVelocity(forceTypeProperties.TorqueMaxAngularVelocity());
  rigid.AddTorque(trans.Right() * forcePower - damping, forceMode);
}

void Vrell::ApplyVrellExplosionForce(Rigidbody& rigid, Vec3f transPos, Transform& /*trans*/) {
  rigid.AddExplosionForce(forcePower, transPos, size,
                          forceTypeProperties.ExplosionForceUpwardsModifier(), forceMode);
}

void Vrell::ApplyVrellGravitationalAttraction(Rigidbody& rigid, Vec3f transPos, Transform& trans) {
  const float m = rigid.Mass();
  Vec3f g;
  if (projectForward || shape == Shape::Raycast) {
    const Vec3f fw = trans.Forward();
    const Vec3f fw2 = trans.Forward();
    g = fw * m * forcePower / glm::dot(fw2, fw2);
  } else {
    const Vec3f d = rigid.Position() - transPos;
    const float length = glm::length(d);
    const Vec3f n = length > kZeroLength ? d / length : Vec3f(0.0f);
    const Vec3f d2 = rigid.Position() - transPos;
    g = n * m * forcePower / glm::dot(d2, d2);
  }
  g = Damped(g, rigid);
  // A body exactly at the origin gives 0/0: no force at all, the damping term included.
  if (std::isnan(g.x) && std::isnan(g.y) && std::isnan(g.z)) g = Vec3f(0.0f);
  rigid.AddForce(g, forceMode);
}

void Vrell::ApplyVrellVelocity(Rigidbody& rigid, Vec3f transPos, Transform& trans) {
  Vec3f target = Damped(Direction(rigid, transPos, trans), rigid);
  if (lerpVelocity) target = TowardByStep(rigid.Velocity(), target);
  rigid.Velocity(target);
}

void Vrell::ApplyVrellAngularVelocity(Rigidbody& rigid, Vec3f /*transPos*/, Transform& trans) {
  Vec3f target = trans.Right() * forcePower - AngularDamping(angularVelocityDamping, rigid);
  rigid.MaxAngularVelocity(forceTypeProperties.TorqueMaxAngularVelocity());
  if (lerpVelocity) target = TowardByStep(rigid.AngularVelocity(), target);
  rigid.AngularVelocity(target);
}

// ---------------------------------------------------------------------------------------------

Vec3f Vrell::FindClosestPoints(Vec3f point, const std::vector<Ref<Collider>>& closestColliders) {
  return NearestOf(closestColliders, point,
                   [&](const Ref<Collider>& entry) { return FindClosestPoints(point, entry); });
}

Vec3f Vrell::FindClosestPoints(Vec3f point, const Ref<Collider>& closestCollider) {
  const Collider* c = closestCollider.Get();
  if (c == nullptr) return point;
  const Transform& t = c->GetTransform();
  return UnlessUnplaced(point,
                        orbitkit::Physics::ClosestPoint(point, *c, t.Position(), t.Rotation()));
}

}  // namespace Vrellmoor
