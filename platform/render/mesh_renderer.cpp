/*
 * Gives each primitive shape a box in local space and carries it into world space, recomputed from
 * the object's transform on each call to Bounds.
 */
#include "platform/render/mesh_renderer.hpp"

#include <cmath>

#include "platform/scene/transform.hpp"

namespace orbitkit {

// Extents are half sizes measured from the centre: the capsule's height of 2 becomes 1.0 in Y.
Aabb LocalBounds(PrimitiveType shape) {
  switch (shape) {
    case PrimitiveType::Sphere:
    case PrimitiveType::Cube:
      return {Vec3f(0.0f), Vec3f(0.5f)};
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder:
    case PrimitiveType::Tube:
      return {Vec3f(0.0f), Vec3f(0.5f, 1.0f, 0.5f)};
    case PrimitiveType::Plane:
      return {Vec3f(0.0f), Vec3f(5.0f, 0.0f, 5.0f)};
    case PrimitiveType::Quad:
      return {Vec3f(0.0f), Vec3f(0.5f, 0.5f, 0.0f)};
  }
  return {};
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
  t.Name("MeshRenderer");
  t.Base<Renderer>();
  t.Field("mesh", &MeshRenderer::mesh_);
}

Aabb MeshRenderer::Bounds() const {
  const Aabb local = LocalBounds(mesh_);
  const glm::mat4& m = GetTransform().LocalToWorldMatrix();
  // The world box of a transformed box: the centre moves, each world extent gathers the local
  // extents through the absolute matrix.
  Aabb world;
  world.center = Vec3f(m * glm::vec4(local.center, 1.0f));
  for (int row = 0; row < 3; ++row) {
    float e = 0.0f;
    // glm indexes the column first, so this runs along one row. A cube turned 45 degrees about Y
    // gets 0.707 * 0.5 + 0 + 0.707 * 0.5, about 0.707, in X; without abs, terms of opposite sign
    // would cancel.
    for (int col = 0; col < 3; ++col)
      e += std::abs(m[col][row]) * local.extents[col];
    world.extents[row] = e;
  }
  return world;
}

}  // namespace orbitkit
