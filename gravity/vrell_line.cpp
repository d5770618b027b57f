// The line display: spokes out of the field's centre along its own axes, one polyline in which
// each spoke goes out from its centre and back before the next one starts.
#include <array>

#include "gravity/line_display.hpp"
#include "gravity/vrell.hpp"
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

void Vrell::KeepLineDisplay() {
  Vrellmoor::KeepLineDisplay(*this, enable && drawGravityProperties.DrawGravityForce(),
                             VrelmoorLineName, vrelmoorLine);
}

void Vrell::DrawGravityForceLineRenderer() {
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
  const Vec3f forward = r * Vec3f(0, 0, 1), back = r * Vec3f(0, 0, -1);
  const float s = size;
  const float c = capsuleRadius;
  const Vec3f b = boxSize;
  switch (shape) {
    case Shape::Sphere:
      SetPositions(*line, std::array{p + up * s, p, p + down * s, p, p + left * s, p, p + right * s,
                                     p, p + forward * s, p, p + back * s, p});
      break;
    case Shape::Capsule: {
      // The cross at the field and again at the end of the cast, joined by the forward line.
      const Vec3f e = p + forward * s;
      SetPositions(*line,
                   std::array{p + up * c, p, p + down * c, p, p + left * c, p, p + right * c, p, e,
                              e + up * c, e, e + down * c, e, e + left * c, e, e + right * c, e});
      break;
    }
    case Shape::Raycast:
      SetPositions(*line, std::array{p, p + forward * s});
      break;
    case Shape::Box:
      SetPositions(*line, std::array{p + up * b.y, p, p + down * b.y, p, p + left * b.x, p,
                                     p + right * b.x, p, p + forward * b.z, p, p + back * b.z, p});
      break;
    default:
      break;  // an unknown shape leaves the line as it was
  }
}

void Vrell::SetupDebugColors() {
  const FieldColors colors = FieldColorsFor(enable, forcePower);
  DebugGravityLineColorA = colors.gizmoA;
  DebugGravityLineColorB = colors.gizmoB;
}

}  // namespace Vrellmoor
