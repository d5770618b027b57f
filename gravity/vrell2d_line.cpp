// The 2D line display: spokes out of the field's centre along its up, down, left and right axes.
#include "gravity/line_display.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/scene/transform.hpp"

namespace Vrellmoor {

void Vrell2D::DrawGravityForceLineRenderer() {
  orbitkit::LineRenderer* line = RestyledLine();
  if (line == nullptr) return;
  const FieldAxes a(GetTransform());
  const Vec3f& p = a.centre;
  const float s = size;
  const Vec2f b = boxSize;
  switch (shape2D) {
    case Shape2D::Sphere:
      SetPositions(*line, Spokes(p, std::array{a.up * s, a.down * s, a.left * s, a.right * s}));
      break;
    case Shape2D::Raycast:
      // The 2D ray points along the right axis.
      SetPositions(*line, std::array{p, p + a.right * s});
      break;
    case Shape2D::Box:
      SetPositions(*line,
                   Spokes(p, std::array{a.up * b.y, a.down * b.y, a.left * b.x, a.right * b.x}));
      break;
    default:
      break;  // an unknown shape leaves the line as it was
  }
}

}  // namespace Vrellmoor
