// The 3D and 2D turns of the align-to-force companion.
#include "gravity/vrell_align_to_force.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/time.hpp"
#include "platform/scene/transform.hpp"

namespace Vrellmoor {

using orbitkit::Quatf;

Vec3f AlignKind3D::AlignOrigin(const Vrell& vrell, const Transform& own, const Rigidbody& rigid,
                               Collider& coll, bool useHeightOffset) {
  const float h = useHeightOffset ? vrell._forcePositionProperties().HeightOffset() : 0.0f;
  return vrell.ForceOrigin(rigid, own, coll, h);
}

void AlignKind3D::Turn(const Vrell_AlignToForce& self, Rigidbody& rigid, Vec3f origin) {
  const Transform& body = rigid.GetTransform();
  // The axis that is turned away from the origin: the opposite of the named one for Up, Right
  // and Forward, the named one itself for Down, Left and Backward, so that in every case the
  // named axis ends up pointing at the origin.
  Vec3f a(0.0f);
  switch (self._alignDirection()) {
    case AlignDirection::Up:
      a = -body.Up();
      break;
    case AlignDirection::Down:
      a = body.Up();
      break;
    case AlignDirection::Left:
      a = body.Right();
      break;
    case AlignDirection::Right:
      a = -body.Right();
      break;
    case AlignDirection::Forward:
      a = -body.Forward();
      break;
    case AlignDirection::Backward:
      a = body.Forward();
      break;
  }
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

Vec3f AlignKind2D::AlignOrigin(const Vrell2D& vrell, const Transform& own,
                               const Rigidbody2D& /*rigid*/, Collider2D& coll,
                               bool useHeightOffset) {
  const float h = useHeightOffset ? vrell._forcePositionProperties().HeightOffset() : 0.0f;
  return vrell.ForceOrigin(own, coll, h);
}

float AlignKind2D::LookAtAngle(const Rigidbody2D& rigid, Vec3f axis, Vec3f target) {
  const Vec3f p = rigid.GetTransform().Position();
  const float c = axis.x * (target.y - p.y) - axis.y * (target.x - p.x);
  return c >= 0.0f ? 1.0f : -1.0f;
}

void AlignKind2D::Turn(const Vrell_AlignToForce2D& self, Rigidbody2D& rigid, Vec3f origin) {
  const Transform& body = rigid.GetTransform();
  // In 2D the axis is the named one itself; LookAtAngle turns it toward the origin.
  Vec3f a(0.0f);
  switch (self._alignDirection()) {
    case AlignDirection::Up:
      a = body.Up();
      break;
    case AlignDirection::Down:
      a = -body.Up();
      break;
    case AlignDirection::Left:
      a = -body.Right();
      break;
    case AlignDirection::Right:
      a = body.Right();
      break;
  }
  const float s = Vrell_AlignToForce2D::LookAtAngle(rigid, a, origin);
  // Unlike the 3D turn, the damping term is scaled by the step's delta.
  const float dt = orbitkit::Time::Get().DeltaTime();
  rigid.AddTorque(
      s * self.RotateSpeed() - rigid.AngularVelocity() * self.AngularVelocityDamping() * dt,
      ForceApplyMode2D::Force);
}

}  // namespace Vrellmoor
