// The 3D turn of the align-to-force companion.
#include "gravity/vrell_align_to_force.hpp"

#include <glm/gtc/quaternion.hpp>

#include "platform/physics3d/rigidbody.hpp"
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

}  // namespace Vrellmoor
