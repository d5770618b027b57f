#pragma once
// Surface settings shared by 2D colliders.
//
// When two colliders touch, friction combines as the geometric mean sqrt(a * b) and bounciness
// as the larger of the two. A collider without a material uses friction 0.4 and bounciness 0.
// Changes take effect for touching pairs at the next step.

#include <cstdint>

#include "platform/scene/scene_system.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class PhysicsMaterial2D : public Asset {
 public:
  static constexpr float kDefaultFriction = 0.4f;
  static constexpr float kDefaultBounciness = 0.0f;

  // Coulomb friction, 0 or more (negative values are taken as 0).
  float Friction() const { return friction; }
  void Friction(float value);
  // Restitution: 0 (no bounce) to 1 (fully elastic); values outside are clamped.
  float Bounciness() const { return bounciness; }
  void Bounciness(float value);

  // Changes whenever any material changes, so worlds know to refresh their surfaces.
  static std::uint64_t Generation() { return generation_; }

  static void Describe(TypeBuilder<PhysicsMaterial2D>& t);

 private:
  float friction = kDefaultFriction;
  float bounciness = kDefaultBounciness;
  static inline std::uint64_t generation_ = 0;
};

}  // namespace orbitkit
