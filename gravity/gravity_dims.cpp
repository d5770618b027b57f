/*
 * Answers what the dimension traits cannot answer inline, because it needs the full field classes
 * or the physics queries: whether a field's shape is its box, and what a ray meets. Both ray
 * functions start from a default RayReach and fill it only on a hit. A miss therefore comes back
 * with distance 0 and the zero point, so callers have to test hit before using either.
 */
#include "gravity/gravity_dims.hpp"

#include <glm/geometric.hpp>

#include "gravity/vrell.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/physics.hpp"

namespace Vrellmoor {

bool Gravity3D::IsBox(const Vrell& field) {
  return field._shape() == Vrell::Shape::Box;
}

bool Gravity2D::IsBox(const Vrell2D& field) {
  return field._shape2D() == Vrell2D::Shape2D::Box;
}

RayReach<orbitkit::Vec3f> Gravity3D::CastRay(const orbitkit::Transform& from, float length,
                                             orbitkit::LayerBits mask) {
  RayReach<orbitkit::Vec3f> reach;
  orbitkit::RayHit3D hit;
  if (orbitkit::Physics::Raycast(from.Position(), from.Forward(), hit, length, mask)) {
    reach.hit = true;
    reach.distance = hit.distance;
    reach.point = hit.point;
  }
  return reach;
}

RayReach<orbitkit::Vec2f> Gravity2D::CastRay(const orbitkit::Transform& from, float length,
                                             orbitkit::LayerBits mask) {
  const orbitkit::Vec3f position = from.Position();
  const orbitkit::Vec3f right = from.Right();
  // Dropping z can shorten the direction: a right axis of (0.6, 0, 0.8) is cast as (0.6, 0).
  const orbitkit::Vec2f origin(position.x, position.y);
  const orbitkit::RayHit2D hit =
      orbitkit::Physics2D::Raycast(origin, orbitkit::Vec2f(right.x, right.y), length, mask);
  RayReach<orbitkit::Vec2f> reach;
  if (hit) {
    reach.hit = true;
    // Origin (1, 2) and hit point (4, 6) give 5.
    reach.distance = glm::distance(origin, hit.point);
    reach.point = hit.point;
  }
  return reach;
}

}  // namespace Vrellmoor
