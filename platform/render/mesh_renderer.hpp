#pragma once
// A primitive shape drawn at its object's transform, in the colour and main texture of the
// material it draws with (see Renderer), lit by the player's light. Data only: nothing here
// draws.
//
// The shapes, in the object's local space (metres before scaling):
//   Cube      1 x 1 x 1, centred
//   Sphere    diameter 1, centred
//   Capsule   diameter 1, height 2 along Y (end caps included), centred
//   Cylinder  diameter 1, height 2 along Y, centred
//   Plane     10 x 10 in XZ at y = 0, seen from above (+Y)
//   Quad      1 x 1 in XY at z = 0, seen from -Z (from a camera looking along +Z)
//   Tube      diameter 1, height 2 along Y, open at both ends, seen from inside only (a tunnel)
//
// Texture coordinates (u, v), each 0..1 across the shape: Cube, Plane and Quad one whole image
// per face (u along the face's right, v up); Sphere, Capsule, Cylinder and Tube u once around the
// Y axis, v from the bottom to the top (a cylinder's caps map the image across their disc).

#include <array>
#include <cstdint>

#include "platform/render/renderer.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

enum class PrimitiveType : std::int32_t {
  Sphere = 0,
  Capsule = 1,
  Cylinder = 2,
  Cube = 3,
  Plane = 4,
  Quad = 5,
  Tube = 6
};

constexpr auto EnumEntries(PrimitiveType) {
  using P = PrimitiveType;
  return std::array{EnumEntry<P>{P::Sphere, "Sphere"},     EnumEntry<P>{P::Capsule, "Capsule"},
                    EnumEntry<P>{P::Cylinder, "Cylinder"}, EnumEntry<P>{P::Cube, "Cube"},
                    EnumEntry<P>{P::Plane, "Plane"},       EnumEntry<P>{P::Quad, "Quad"},
                    EnumEntry<P>{P::Tube, "Tube"}};
}

// The box around a primitive shape in its local space (flat shapes have a zero extent).
Aabb LocalBounds(PrimitiveType shape);

class MeshRenderer : public Renderer {
 public:
  static constexpr int kShapeCount = 7;

  // The shape drawn (a cube by default). A value outside the enumeration draws nothing.
  PrimitiveType Mesh() const { return mesh_; }
  void Mesh(PrimitiveType shape) { mesh_ = shape; }

  // World bounds of the shape at the object's current pose and scale.
  Aabb Bounds() const;

  static void Describe(TypeBuilder<MeshRenderer>& t);

 private:
  PrimitiveType mesh_ = PrimitiveType::Cube;
};

}  // namespace orbitkit
