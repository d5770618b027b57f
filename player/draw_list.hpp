#pragma once
// What one picture of a scene shows, gathered on the processor (no graphics library here):
// mesh renderers, line renderers as bands facing the camera, and the outlines of colliders that
// have no mesh renderer on their object.
//
// Collider outlines: the shape's edges as lines (green; triggers yellow) and, for solid
// colliders, a see-through lit fill (grey for static colliders, orange for those on a body), so
// that physics-only scenes read as solid shapes. 3D spheres show three great circles, capsules
// their end circles, side lines and end arcs; 2D boxes and circles lie in the plane z = their
// object's world z, a circle with a radius line showing its turn.
//
// A 3D collider whose shape holds the eye (the player's own capsule) is not outlined.
// Only active objects and enabled components are drawn. The lists hold plain copies: build them
// and draw them within one moment.

#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/camera.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "player/meshes.hpp"

namespace orbitkit {
class Scene;
}

namespace orbitkit::player {

// A mesh renderer's shape in the colour and main texture of the material it draws with. The
// texture is looked up at uv · textureScale + textureOffset (the offset's whole turns dropped,
// which a repeating texture doesn't show).
struct MeshDraw {
  PrimitiveType shape = PrimitiveType::Cube;
  glm::mat4 model{1.0f};
  RgbaColor color{1.0f, 1.0f, 1.0f, 1.0f};
  const Texture2D* texture = nullptr;  // none: the plain colour
  Vec2f textureScale{1.0f, 1.0f};
  Vec2f textureOffset{0.0f, 0.0f};
};

// The see-through fill of a collider outline: a primitive mesh placed by `model`, or (for shapes
// no primitive has: capsules, 2D circles) `count` vertices of triangles from `first` on in
// DrawList::fillVertices, in world space.
struct FillDraw {
  bool streamed = false;
  bool twoSided = false;  // flat 2D shapes show from both sides
  PrimitiveType shape = PrimitiveType::Cube;
  glm::mat4 model{1.0f};
  RgbaColor color{1.0f, 1.0f, 1.0f, 1.0f};
  std::size_t first = 0;
  std::size_t count = 0;
};

struct SceneStats {
  std::size_t objects = 0;   // every object of the scene, active or not
  std::size_t bodies3d = 0;  // bodies on active objects
  std::size_t bodies2d = 0;
};

struct DrawList {
  std::vector<MeshDraw> meshes;
  std::vector<FillDraw> fills;       // farthest collider first
  std::vector<Vertex> fillVertices;  // lit triangles of the streamed fills
  std::vector<Vertex> bands;         // unlit triangles of line renderers
  std::vector<Vertex> wires;         // unlit line segments, two vertices each
  SceneStats stats;

  // Empties the lists and keeps their storage.
  void Clear();
};

// Colours of collider outlines.
inline constexpr RgbaColor kWireColor{0.45f, 0.95f, 0.45f, 1.0f};
inline constexpr RgbaColor kTriggerWireColor{1.0f, 0.85f, 0.25f, 1.0f};
inline constexpr RgbaColor kStaticFillColor{0.62f, 0.65f, 0.7f, 0.55f};
inline constexpr RgbaColor kBodyFillColor{0.95f, 0.55f, 0.2f, 0.7f};

// Fills `out` (cleared first) from `scene` as `view` sees it.
void BuildDrawList(const Scene& scene, const CameraView& view, DrawList& out);

}  // namespace orbitkit::player
