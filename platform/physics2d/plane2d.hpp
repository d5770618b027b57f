#pragma once
// How 2D physics reads and writes the plane angle of a 3D rotation.
//
// A 2D shape or body turns by its object's z Euler angle (the engine's Euler order is Z, then X,
// then Y, so the z angle is the turn within the object's own plane). Writing an angle back
// replaces only that z angle and keeps the object's x and y Euler angles.

#include <cmath>

#include "platform/scene/math.hpp"

namespace orbitkit {

// The z Euler angle of `q`, in radians in (-π, π].
inline float PlaneAngleRadians(const Quatf& q) {
  return std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
}

// `q` with its z Euler angle set to `radians`.
inline Quatf WithPlaneAngle(const Quatf& q, float radians) {
  return q * glm::angleAxis(radians - PlaneAngleRadians(q), kForward);
}

}  // namespace orbitkit
