#pragma once
// A box collider: `Size` is the full width and height in the object's local units, scaled by
// the object's world scale in x and y, turned with the object about z.

#include "platform/physics2d/collider2d.hpp"

namespace orbitkit {

class BoxCollider2D final : public Collider2D {
 public:
  Vec2f Size() const { return size; }
  // Negative components are taken by their absolute value.
  void Size(Vec2f fullSize);

  ColliderShape2D WorldShape() const override;

  static void Describe(TypeBuilder<BoxCollider2D>& t);

 private:
  Vec2f size{1.0f, 1.0f};
};

}  // namespace orbitkit
