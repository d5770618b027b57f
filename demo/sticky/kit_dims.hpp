#pragma once
// The sticky kit's two dimensions: the sticky system's traits (sticky/sticky_dims.hpp) with the
// rules in which the kit's twins (Weapon and Weapon2D, Arrow and Arrow2D) differ beyond the
// physics kinds:
//   Nose(transform)             the projectile's nose and the launcher's axis: the forward axis
//                               in 3D, the right axis in 2D;
//   Velocity(body)              a body's velocity as a 3D vector (2D: z = 0);
//   PointNose(transform, dir)   turns the object so that its nose points along `dir`: in 3D with
//                               world up staying up, in 2D about the z axis only (a 2D body's
//                               rotation is its z angle); a zero `dir` keeps the rotation;
//   LaunchTorque(transform, t)  the launch torque: the right axis times t in 3D, (t, 0, 0) in 2D
//                               (a 2D body takes only its x, as a torque about z).

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/scene/transform.hpp"
#include "sticky/sticky_dims.hpp"

namespace Quibbledorn {

class Arrow;
class Arrow2D;

struct Kit3D : Sticky3D {
  using Arrow = Quibbledorn::Arrow;

  static orbitkit::Vec3f Nose(const orbitkit::Transform& t) { return t.Forward(); }
  static orbitkit::Vec3f Velocity(const Body& body) { return body.Velocity(); }
  static void PointNose(orbitkit::Transform& t, const orbitkit::Vec3f& dir) {
    if (glm::length(dir) > 0.0f) t.Rotation(orbitkit::LookRotation(dir, orbitkit::kUp));
  }
  static orbitkit::Vec3f LaunchTorque(const orbitkit::Transform& t, float torque) {
    return t.Right() * torque;
  }
};

struct Kit2D : Sticky2D {
  using Arrow = Quibbledorn::Arrow2D;

  static orbitkit::Vec3f Nose(const orbitkit::Transform& t) { return t.Right(); }
  static orbitkit::Vec3f Velocity(const Body& body) {
    const orbitkit::Vec2f v = body.Velocity();
    return {v.x, v.y, 0.0f};
  }
  static void PointNose(orbitkit::Transform& t, const orbitkit::Vec3f& dir) {
    if (dir.x == 0.0f && dir.y == 0.0f) return;
    const float degrees = std::atan2(dir.y, dir.x) * orbitkit::kRadToDeg;
    t.Rotation(orbitkit::AngleAxis(degrees, orbitkit::Vec3f(0.0f, 0.0f, 1.0f)));
  }
  static orbitkit::Vec3f LaunchTorque(const orbitkit::Transform&, float torque) {
    return {torque, 0.0f, 0.0f};
  }
};

}  // namespace Quibbledorn
