// The line display: a child object with a line renderer that draws spokes out of the field's
// centre along its own axes, green for a pushing field, red for a pulling one, white for power 0
// or a switched-off field.
#include <array>
#include <string>

#include "gravity/vrell.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/transform.hpp"

namespace Vrellmoor {

namespace {

struct Colors {
  RgbaColor line;    // the run-time display
  RgbaColor gizmoA;  // gizmo lines
  RgbaColor gizmoB;  // gizmo fill
};

Colors ColorsFor(bool enabled, float power) {
  if (enabled && power > 0.0f) return {{0, 1, 0, 1}, {0, 1, 0, 0.5f}, {0, 1, 0, 0.1f}};
  if (enabled && power < 0.0f) return {{1, 0, 0, 1}, {1, 0, 0, 0.5f}, {1, 0, 0, 0.1f}};
  return {{1, 1, 1, 1}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.1f}};
}

// Sets the renderer's points to `points`, reusing its storage.
template <std::size_t N>
void SetPositions(orbitkit::LineRenderer& line, const std::array<Vec3f, N>& points) {
  line.PositionCount(static_cast<int>(N));
  for (std::size_t i = 0; i < N; ++i)
    line.SetPosition(static_cast<int>(i), points[i]);
}

}  // namespace

void Vrell::KeepLineDisplay() {
  if (enable && drawGravityProperties.DrawGravityForce()) {
    if (vrelmoorLine != nullptr) return;
    GameObject& line = GetScene().CreateGameObject(std::string(VrelmoorLineName));
    vrelmoorLine = &line;
    line.GetTransform().SetParent(&GetTransform(), false);
    line.AddComponent<orbitkit::LineRenderer>();
  } else if (vrelmoorLine != nullptr) {
    GetScene().Destroy(*vrelmoorLine);
  }
}

void Vrell::DrawGravityForceLineRenderer() {
  if (vrelmoorLine == nullptr) return;
  // Someone may have taken the renderer off the display object: nothing to draw on then.
  const Ref<orbitkit::LineRenderer> lineRef = vrelmoorLine->GetComponent<orbitkit::LineRenderer>();
  orbitkit::LineRenderer* line = lineRef.Get();
  if (line == nullptr) return;

  const float thickness = drawGravityProperties.Thickness();
  line->StartWidth(thickness);
  line->EndWidth(thickness);
  line->NumCornerVertices(4);
  line->SharedMaterial(drawGravityProperties.GravityLineMaterial());
  // The renderer's own instance of the material: fields sharing one asset keep their colours.
  line->MaterialColor(ColorsFor(enable, forcePower).line);

  const Transform& t = GetTransform();
  const Vec3f p = t.Position();
  const orbitkit::Quatf r = t.Rotation();
  const Vec3f up = r * Vec3f(0, 1, 0), down = r * Vec3f(0, -1, 0);
  const Vec3f left = r * Vec3f(-1, 0, 0), right = r * Vec3f(1, 0, 0);
  const Vec3f forward = r * Vec3f(0, 0, 1), back = r * Vec3f(0, 0, -1);
  const float s = size;
  const float c = capsuleRadius;
  const Vec3f b = boxSize;
  // One polyline: each spoke goes out from its centre and back before the next one starts.
  switch (shape) {
    case Shape::Sphere:
      SetPositions(*line, std::array{p + up * s, p, p + down * s, p, p + left * s, p, p + right * s,
                                     p, p + forward * s, p, p + back * s, p});
      break;
    case Shape::Capsule: {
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
  const Colors colors = ColorsFor(enable, forcePower);
  DebugGravityLineColorA = colors.gizmoA;
  DebugGravityLineColorB = colors.gizmoB;
}

}  // namespace Vrellmoor
