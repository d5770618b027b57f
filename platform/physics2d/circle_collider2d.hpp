#pragma once
// A circle collider: `Radius` in the object's local units, scaled by the larger of the object's
// absolute world scales in x and y.

#include "platform/physics2d/collider2d.hpp"

namespace orbitkit {

class CircleCollider2D final : public Collider2D {
 public:
  float Radius() const { return radius; }
  // 0 or more (negative values are taken as 0).
  void Radius(float value);

  ColliderShape2D WorldShape() const override;

  static void Describe(TypeBuilder<CircleCollider2D>& t);

 private:
  float radius = 0.5f;
};

}  // namespace orbitkit
