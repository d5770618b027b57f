#pragma once
// A line through world-space points, drawn by the player with a material. Data only: the
// renderer keeps what to draw; nothing here draws.
//
// The renderer's own material colour stands for the instance of the shared material that a
// renderer makes when it is tinted: setting it never changes the shared asset, so renderers that
// share one material can show different colours. Until it is set, MaterialColor() reads the
// shared material's colour (opaque white without a material). It is run-time state: scene files
// store the shared material, not the tint.

#include <vector>

#include "platform/render/material.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class LineRenderer : public Component {
 public:
  // Points in world space; two by default, (0,0,0) and (0,0,1).
  const std::vector<Vec3f>& Positions() const { return positions_; }
  void Positions(std::vector<Vec3f> points) { positions_ = std::move(points); }
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Keeps the first points; new points start at the origin. A negative count is taken as 0.
  void PositionCount(int count);
  // Throws std::out_of_range for an index outside 0..PositionCount()-1.
  void SetPosition(int index, const Vec3f& position);
  Vec3f GetPosition(int index) const;

  // Width at the first and at the last point, in metres (1 by default).
  float StartWidth() const { return startWidth_; }
  void StartWidth(float width) { startWidth_ = width; }
  float EndWidth() const { return endWidth_; }
  void EndWidth(float width) { endWidth_ = width; }
  // Extra vertices that round each corner (0: sharp corners). Negative values are taken as 0.
  int NumCornerVertices() const { return numCornerVertices_; }
  void NumCornerVertices(int count) { numCornerVertices_ = count < 0 ? 0 : count; }

  // The shared material (none by default).
  Ref<Material> SharedMaterial() const { return sharedMaterial_; }
  void SharedMaterial(Ref<Material> material) { sharedMaterial_ = material; }
  // The colour of this renderer's own instance of the material (see above).
  RgbaColor MaterialColor() const;
  void MaterialColor(RgbaColor color);
  bool HasOwnMaterialColor() const { return hasOwnColor_; }

  static void Describe(TypeBuilder<LineRenderer>& t);

 private:
  std::vector<Vec3f> positions_{Vec3f{0.0f, 0.0f, 0.0f}, Vec3f{0.0f, 0.0f, 1.0f}};
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  std::int32_t numCornerVertices_ = 0;
  Ref<Material> sharedMaterial_;
  RgbaColor ownColor_{1.0f, 1.0f, 1.0f, 1.0f};
  bool hasOwnColor_ = false;
};

}  // namespace orbitkit
