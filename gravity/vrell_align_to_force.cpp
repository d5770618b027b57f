// The 3D and 2D turns of the align-to-force companion.
#include "gravity/vrell_align_to_force.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/time.hpp"
#include "platform/scene/transform.hpp"

namespace Vrellmoor {

using orbitkit::Quatf;

using Rules3D = AlignRules<Gravity3D>;
using Rules2D = AlignRules<Gravity2D>;

Vec3f Rules3D::LocalAxis(AlignDirection direction) {
  switch (direction) {
    case AlignDirection::Up:
      return orbitkit::kUp;
    case AlignDirection::Down:
      return -orbitkit::kUp;
    case AlignDirection::Left:
      return -orbitkit::kRight;
    case AlignDirection::Right:
      return orbitkit::kRight;
    case AlignDirection::Forward:
      return orbitkit::kForward;
    case AlignDirection::Backward:
      return -orbitkit::kForward;
  }
  return Vec3f(0.0f);
}

Vec3f Rules3D::NamedAxis(AlignDirection direction, const Transform& body) {
  return body.Rotation() * LocalAxis(direction);
}

Vec3f Rules3D::AlignOrigin(const Vrell& vrell, const Transform& own, const Rigidbody& rigid,
                           Collider& coll, bool useHeightOffset) {
  const float h = useHeightOffset ? vrell._forcePositionProperties().HeightOffset() : 0.0f;
  return vrell.ForceOrigin(rigid, own, coll, h);
}

namespace {

// The shortest turn of `axis` (a direction in the body's frame) onto the world direction `d`,
// in the body's frame: r⁻¹ · FromToRotation(r · axis, d) · r. Turning both directions by r⁻¹
// gives the same shortest turn, so it is found in the body's frame directly, unnormalised
// (ToEulerDegrees normalises). Only the half turn, whose axis FromToRotation picks in world
// space, is made there and brought in.
Quatf TurnInBodyFrame(const Quatf& r, const Vec3f& axis, const Vec3f& d) {
  const Vec3f local = glm::conjugate(r) * d;
  const float length = glm::length(local);
  const float along = glm::dot(axis, local);
  // A body at the origin, or an axis already pointing along `d`: no turn.
  if (length <= 0.0f || along >= (1.0f - 1e-6f) * length) return Quatf{};
  if (along <= (-1.0f + 1e-6f) * length)
    return glm::inverse(r) * (orbitkit::FromToRotation(r * axis, d) * r);
  const Vec3f c = glm::cross(axis, local);
  return Quatf(length + along, c.x, c.y, c.z);
}

}  // namespace

void Rules3D::Turn(const Vrell_AlignToForce& self, Rigidbody& rigid, Vec3f origin) {
  // The body's pose as its transform holds it: the engine's own, kept in step with it (and
  // already read by the field's push).
  const Transform& body = rigid.GetTransform();
  const Quatf r = body.Rotation();
  // The named axis is made to point at the origin by turning its opposite away from it.
  const Quatf delta =
      TurnInBodyFrame(r, -LocalAxis(self._alignDirection()), body.Position() - origin);
  const Vec3f angles = Vrell_AlignToForce::GetRelativeAngles(orbitkit::ToEulerDegrees(delta));
  const Vec3f w = r * angles;  // the body's frame to the world
  rigid.MaxAngularVelocity(self.MaxAngularVelocity());
  rigid.AddTorque(w * self.RotateSpeed() - self.AngularVelocityDamping() * rigid.AngularVelocity(),
                  ForceApplyMode::Force);
}

Vec3f Rules2D::NamedAxis(AlignDirection direction, const Transform& body) {
  Vec3f axis(0.0f);
  switch (direction) {
    case AlignDirection::Up:
      axis = body.Up();
      break;
    case AlignDirection::Down:
      axis = -body.Up();
      break;
    case AlignDirection::Left:
      axis = -body.Right();
      break;
    case AlignDirection::Right:
      axis = body.Right();
      break;
  }
  return {axis.x, axis.y, 0.0f};
}

Vec3f Rules2D::AlignOrigin(const Vrell2D& vrell, const Transform& own, const Rigidbody2D& /*rigid*/,
                           Collider2D& coll, bool useHeightOffset) {
  const float h = useHeightOffset ? vrell._forcePositionProperties().HeightOffset() : 0.0f;
  return vrell.ForceOrigin(own, coll, h);
}

float Rules2D::LookAtAngle(const Rigidbody2D& rigid, Vec3f axis, Vec3f target) {
  const Vec3f p = rigid.GetTransform().Position();
  const float c = axis.x * (target.y - p.y) - axis.y * (target.x - p.x);
  return c >= 0.0f ? 1.0f : -1.0f;
}

void Rules2D::Turn(const Vrell_AlignToForce2D& self, Rigidbody2D& rigid, Vec3f origin) {
  // In 2D the axis is the named one itself; LookAtAngle turns it toward the origin.
  const Vec3f a = NamedAxis(self._alignDirection(), rigid.GetTransform());
  const float s = Vrell_AlignToForce2D::LookAtAngle(rigid, a, origin);
  // Unlike the 3D turn, the damping term is scaled by the step's delta.
  const float dt = orbitkit::Time::Get().DeltaTime();
  rigid.AddTorque(
      s * self.RotateSpeed() - rigid.AngularVelocity() * self.AngularVelocityDamping() * dt,
      ForceApplyMode2D::Force);
}

}  // namespace Vrellmoor
