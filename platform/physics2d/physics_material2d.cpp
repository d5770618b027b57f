/*
 * Setters clamp the surface values and raise a counter shared by all materials; when a world's
 * Sync sees it changed, it reapplies the surfaces of all its colliders.
 */
#include "platform/physics2d/physics_material2d.hpp"

#include <algorithm>

namespace orbitkit {

void PhysicsMaterial2D::Friction(float value) {
  friction = std::max(0.0f, value);
  ++generation_;
}

void PhysicsMaterial2D::Bounciness(float value) {
  bounciness = std::clamp(value, 0.0f, 1.0f);
  ++generation_;
}

void PhysicsMaterial2D::Describe(TypeBuilder<PhysicsMaterial2D>& t) {
  t.Name("PhysicsMaterial2D");
  t.Asset();
  t.Field("friction", &PhysicsMaterial2D::friction);
  t.Field("bounciness", &PhysicsMaterial2D::bounciness);
}

}  // namespace orbitkit
