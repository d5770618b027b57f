// The 2D force origin, the six force laws and counter-gravity.
//
// Names in the formulas: Pw = forcePower, kv / kw = the two dampings, v / w = the body's velocity
// and angular velocity (degrees per second), m = its mass, B = its object's world position,
// O = the origin, Rt = the field's right axis, dt = the step's delta, t = dt clamped to 0..1.
// The direction laws push along D = Rt·Pw (projectRight or a ray field) or D = Pw·(B − O) in the
// plane, which is not normalised: the push grows with the distance from O.
#include <cmath>

#include <glm/geometric.hpp>

#include "gravity/vrell2d.hpp"
#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/physics.hpp"
#include "platform/scene/time.hpp"
#include "platform/scene/transform.hpp"

namespace Vrellmoor {

namespace {

float StepDelta() {
  return orbitkit::Time::Get().DeltaTime();
}

}  // namespace

Vec3f Vrell2D::ForceOrigin(const Transform& trans, const Collider2D& coll,
                           float heightOffset) const {
  const ForcePositionProperties& fp = forcePositionProperties;
  if (fp.ForcePosition() != ForcePosition::ClosestCollider || fp.ClosestColliders().empty())
    return trans.Position();
  // Both forms measure from the pushed collider's transform.
  const Vec3f p = coll.GetTransform().Position();
  const Vec3f cp = FindClosestPoints(coll, fp.ClosestColliders(), false);
  // When no listed collider is usable the nearest point is the infinite point; the origin then
  // stays at the field rather than becoming a point no force can come from.
  if (!IsFinite(cp)) return trans.Position();
  if (fp.UseEffectedClosestPoint()) {
    const Vec3f q = FindClosestPoints(coll, fp.ClosestColliders(), true);
    return GetVectorHeightOffset(
        cp, p, heightOffset + std::abs(glm::length(p - cp) - glm::length(cp - q)));
  }
  return GetVectorHeightOffset(cp, p, heightOffset);
}

// The law runs inline here: this runs once per body and step.
[[gnu::flatten]] void Vrell2D::ApplyForce(Rigidbody2D& rigid, Transform& trans, Collider2D& coll) {
  const Vec3f origin = ForceOrigin(trans, coll, forcePositionProperties.HeightOffset());

  // An unknown law gives no force and no counter-gravity.
  if (ApplyLaw(forceType2D, rigid, origin, trans)) AddCounterGravity(rigid);
}

Vec2f Vrell2D::Direction(const Rigidbody2D& rigid, Vec3f origin, const Transform& trans) const {
  if (projectRight || shape2D == Shape2D::Raycast) {
    const Vec3f right = trans.Right();
    return {right.x * forcePower, right.y * forcePower};
  }
  const Vec3f b = rigid.GetTransform().Position();
  return forcePower * Vec2f(b.x - origin.x, b.y - origin.y);
}

float Vrell2D::AngularTarget(const Rigidbody2D& rigid) const {
  // The damping is added to the power before the sign flips, so it always opposes the spin.
  const float kw = angularVelocityDamping;
  return -(forcePower + (kw != 0.0f ? kw * rigid.AngularVelocity() * StepDelta() : 0.0f));
}

void Vrell2D::AddCounterGravity(Rigidbody2D& rigid) const {
  if (!counterGravity) return;
  // The 3D world's gravity, as a force scaled by the body's gravity scale: it balances the
  // weight of a body of mass 1 only.
  const Vec3f g = orbitkit::Physics::Gravity();
  const float s = rigid.GravityScale();
  rigid.AddForce({-(g.x * counterGravityMultiplier) * s, -(g.y * counterGravityMultiplier) * s},
                 ForceApplyMode2D::Force);
}

void Vrell2D::ApplyVrellForceAtPosition(Rigidbody2D& rigid, Vec3f transPos, Transform& trans) {
  const Vec2f force = Damped(Direction(rigid, transPos, trans), rigid);
  rigid.AddForceAtPosition(force, {transPos.x, transPos.y}, forceMode2D);
}

void Vrell2D::ApplyVrellForce(Rigidbody2D& rigid, Vec3f transPos, Transform& trans) {
  const Vec2f force = Damped(Direction(rigid, transPos, trans), rigid);
  rigid.AddForce(force, forceMode2D);
}

void Vrell2D::ApplyVrellTorque(Rigidbody2D& rigid, Vec3f /*transPos*/, Transform& /*trans*/) {
  rigid.AddTorque(AngularTarget(rigid), forceMode2D);
}

void Vrell2D::ApplyVrellGravitationalAttraction(Rigidbody2D& rigid, Vec3f transPos,
                                                Transform& trans) {
  const float m = rigid.Mass();
  Vec3f g;
  if (projectRight || shape2D == Shape2D::Raycast) {
    const Vec3f rt = trans.Right();
    const float length = glm::length(rt);
    const Vec3f n = length > kZeroLength ? rt / length : Vec3f(0.0f);
    const Vec3f rt2 = trans.Right();
    g = n * m * forcePower / glm::dot(rt2, rt2);
  } else {
    const Vec3f d = rigid.GetTransform().Position() - transPos;
    const float length = glm::length(d);
    const Vec3f n = length > kZeroLength ? d / length : Vec3f(0.0f);
    const Vec3f d2 = rigid.GetTransform().Position() - transPos;
    g = n * m * forcePower / glm::dot(d2, d2);
  }
  // A body exactly at the origin gives 0/0; unlike the 3D law the test comes before the
  // damping, so such a body still gets the damping force.
  if (std::isnan(g.x) && std::isnan(g.y) && std::isnan(g.z)) g = Vec3f(0.0f);
  rigid.AddForce(Damped(Vec2f(g.x, g.y), rigid), forceMode2D);
}

void Vrell2D::ApplyVrellVelocity(Rigidbody2D& rigid, Vec3f transPos, Transform& trans) {
  Vec2f target = Damped(Direction(rigid, transPos, trans), rigid);
  if (lerpVelocity) target = TowardByStep(rigid.Velocity(), target);
  rigid.Velocity(target);
}

void Vrell2D::ApplyVrellAngularVelocity(Rigidbody2D& rigid, Vec3f /*transPos*/,
                                        Transform& /*trans*/) {
  float target = AngularTarget(rigid);
  if (lerpVelocity) target = TowardByStep(rigid.AngularVelocity(), target);
  rigid.AngularVelocity(target);
}

// ---------------------------------------------------------------------------------------------

Vec3f Vrell2D::FindClosestPoints(const Collider2D& point,
                                 const std::vector<Ref<Collider2D>>& closestColliders,
                                 bool findClosestPoint) {
  return NearestOf(closestColliders, point.GetTransform().Position(),
                   [&](const Ref<Collider2D>& entry) {
                     return FindClosestPoints(point, entry, findClosestPoint);
                   });
}

Vec3f Vrell2D::FindClosestPoints(const Collider2D& point, const Ref<Collider2D>& closestCollider,
                                 bool findClosestPoint) {
  const Vec3f p = point.GetTransform().Position();
  const Collider2D* c = closestCollider.Get();
  if (c == nullptr) return p;
  const orbitkit::ColliderDistance2D separation = orbitkit::Physics2D::Distance(point, *c);
  if (!separation.isValid) return InfinitePoint();
  const Vec2f r = findClosestPoint ? separation.pointA : separation.pointB;
  return UnlessUnplaced(p, Vec3f{r.x, r.y, 0.0f});
}

}  // namespace Vrellmoor
