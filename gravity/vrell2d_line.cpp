// The 2D line display: spokes out of the field's centre along its up, down, left and right axes,
// one polyline in which each spoke goes out from the centre and back before the next one starts.
#include <array>

#include "gravity/line_display.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/scene/transform.hpp"

namespace Vrellmoor {

namespace {

// Sets the renderer's points to `points`, reusing its storage.
template <std::size_t N>
void SetPositions(orbitkit::LineRenderer& line, const std::array<Vec3f, N>& points) {
  line.PositionCount(static_cast<int>(N));
  for (std::size_t i = 0; i < N; ++i)
    line.SetPosition(static_cast<int>(i), points[i]);
}

}  // namespace

void Vrell2D::KeepLineDisplay() {
  Vrellmoor::KeepLineDisplay(*this, enable && drawGravityProperties.DrawGravityForce(),
                             VrelmoorLineName, vrelmoorLine);
}

void Vrell2D::DrawGravityForceLineRenderer() {
  GameObject* lineObject = vrelmoorLine.Get();
  if (lineObject == nullptr) return;
  orbitkit::LineRenderer* line =
      StyleLineDisplay(*lineObject, drawGravityProperties, FieldColorsFor(enable, forcePower).line);
  if (line == nullptr) return;

  const Transform& t = GetTransform();
  const Vec3f p = t.Position();
  const orbitkit::Quatf r = t.Rotation();
  const Vec3f up = r * Vec3f(0, 1, 0), down = r * Vec3f(0, -1, 0);
  const Vec3f left = r * Vec3f(-1, 0, 0), right = r * Vec3f(1, 0, 0);
  const float s = size;
  const Vec2f b = boxSize;
  switch (shape2D) {
    case Shape2D::Sphere:
      SetPositions(*line,
                   std::array{p + up * s, p, p + down * s, p, p + left * s, p, p + right * s, p});
      break;
    case Shape2D::Raycast:
      // The 2D ray points along the right axis.
      SetPositions(*line, std::array{p, p + right * s});
      break;
    case Shape2D::Box:
      SetPositions(*line, std::array{p + up * b.y, p, p + down * b.y, p, p + left * b.x, p,
                                     p + right * b.x, p});
      break;
    default:
      break;  // an unknown shape leaves the line as it was
  }
}

void Vrell2D::SetupDebugColors() {
  const FieldColors colors = FieldColorsFor(enable, forcePower);
  DebugGravityLineColorA = colors.gizmoA;
  DebugGravityLineColorB = colors.gizmoB;
}

}  // namespace Vrellmoor
