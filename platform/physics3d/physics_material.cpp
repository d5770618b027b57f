/*
 * Binds the material's three values to named asset fields, and limits each value set by a caller
 * before marking colliders' cached surfaces stale.
 */
#include "platform/physics3d/physics_material.hpp"

#include <algorithm>

namespace orbitkit {

void PhysicsMaterial::Describe(TypeBuilder<PhysicsMaterial>& t) {
  t.Name("PhysicsMaterial");
  t.Asset();
  t.Field("dynamicFriction", &PhysicsMaterial::dynamicFriction_);
  t.Field("staticFriction", &PhysicsMaterial::staticFriction_);
  t.Field("bounciness", &PhysicsMaterial::bounciness_);
}

void PhysicsMaterial::DynamicFriction(float value) {
  dynamicFriction_ = std::max(value, 0.0f);
  // Runs even when the stored value stays the same.
  NoteChange();
}
void PhysicsMaterial::StaticFriction(float value) {
  staticFriction_ = std::max(value, 0.0f);
  NoteChange();
}
void PhysicsMaterial::Bounciness(float value) {
  // For example, 1.4 is stored as 1 and -0.2 as 0.
  bounciness_ = std::clamp(value, 0.0f, 1.0f);
  NoteChange();
}

}  // namespace orbitkit
