#pragma once
// Triangle meshes of the primitive shapes, built on the processor: the mesh renderers' shapes
// and the solid part of collider outlines. Triangles (a, b, c) have cross(b - a, c - a) pointing
// out of the shape; seen from outside in the left-handed frame they run clockwise on screen.

#include <cstdint>
#include <vector>

#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/math.hpp"

namespace orbitkit::player {

struct Vertex {
  Vec3f position{0.0f};
  Vec3f normal{0.0f};  // zero for unlit geometry
  RgbaColor color{1.0f, 1.0f, 1.0f, 1.0f};
  Vec2f uv{0.0f};  // texture coordinates (mesh_renderer.hpp gives each shape's)
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

// The shape of a mesh renderer, in its local space (sizes in mesh_renderer.hpp).
MeshData BuildPrimitive(PrimitiveType shape);
MeshData BuildBox(const Vec3f& halfExtents);
// The points within `radius` of the segment from (0, -halfHeight, 0) to (0, halfHeight, 0);
// a sphere when halfHeight is 0.
MeshData BuildCapsule(float radius, float halfHeight);
MeshData BuildCylinder(float radius, float halfHeight);
// A cylinder's side without its caps, facing its axis (seen from inside).
MeshData BuildTube(float radius, float halfHeight);

// Appends `mesh` as a list of triangles (three vertices each), scaled along its own axes, then
// turned and moved, in `color`. Normals only turn: exact for boxes and for uniform scales.
void AppendTriangles(const MeshData& mesh, const Vec3f& position, const Quatf& rotation,
                     const Vec3f& scale, RgbaColor color, std::vector<Vertex>& out);

}  // namespace orbitkit::player
