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

Vec3f Rules3D::NamedAxis(AlignDirection direction, const Transform& body) {
  switch (direction) {
    case AlignDirection::Up:
      return body.Up();
    case AlignDirection::Down:
      return -body.Up();
    case AlignDirection::Left:
      return -body.Right();
    case AlignDirection::Right:
      return body.Right();
    case AlignDirection::Forward:
      return body.Forward();
    case AlignDirection::Backward:
      return -body.Forward();
  }
  return Vec3f(0.0f);
}

Vec3f Rules3D::AlignOrigin(const Vrell& vrell, const Transform& own, const Rigidbody& rigid,
                           Collider& coll, bool useHeightOffset) {
  const float h = useHeightOffset ? vrell._forcePositionProperties().HeightOffset() : 0.0f;
  return vrell.ForceOrigin(rigid, own, coll, h);
}

void Rules3D::Turn(const Vrell_AlignToForce& self, Rigidbody& rigid, Vec3f origin) {
  const Transform& body = rigid.GetTransform();
  // The named axis is made to point at the origin by turning its opposite away from it.
  const Vec3f a = -NamedAxis(self._alignDirection(), body);
  const Vec3f d = rigid.Position() - origin;
  // A zero axis or a body at the origin gives the identity turn (no torque but the damping).
  const Quatf turn = orbitkit::FromToRotation(a, d);
  const Quatf r = rigid.Rotation();
  const Quatf delta = glm::inverse(r) * (turn * r);  // the turn in the body's own frame
  const Vec3f angles = Vrell_AlignToForce::GetRelativeAngles(orbitkit::ToEulerDegrees(delta));
  const Vec3f w = body.TransformDirection(angles);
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
