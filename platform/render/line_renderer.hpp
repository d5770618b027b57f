#pragma once
// A line through world-space points, drawn by the player as a flat band of the given width that
// faces the camera, in the colour of the material it draws with (see Renderer; lines take no
// texture). Data only: the renderer keeps what to draw; nothing here draws.

#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class LineRenderer : public Renderer {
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

  static void Describe(TypeBuilder<LineRenderer>& t);

 private:
  std::vector<Vec3f> positions_{Vec3f{0.0f, 0.0f, 0.0f}, Vec3f{0.0f, 0.0f, 1.0f}};
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  std::int32_t numCornerVertices_ = 0;
};

}  // namespace orbitkit
