// The line display: spokes out of the field's centre along its own axes.
#include <algorithm>

#include "gravity/line_display.hpp"
#include "gravity/vrell.hpp"
#include "platform/scene/transform.hpp"

namespace Vrellmoor {

void Vrell::DrawGravityForceLineRenderer() {
  orbitkit::LineRenderer* line = RestyledLine();
  if (line == nullptr) return;
  const FieldAxes a(GetTransform());
  const Vec3f& p = a.centre;
  const float s = size;
  const float c = capsuleRadius;
  const Vec3f b = boxSize;
  switch (shape) {
    case Shape::Sphere:
      SetPositions(*line, Spokes(p, std::array{a.up * s, a.down * s, a.left * s, a.right * s,
                                               a.forward * s, a.back * s}));
      break;
    case Shape::Capsule: {
      // The cross at the field and again at the end of the cast, joined by the forward line.
      const Vec3f e = p + a.forward * s;
      const auto near = Spokes(p, std::array{a.up * c, a.down * c, a.left * c, a.right * c});
      const auto far = Spokes(e, std::array{a.up * c, a.down * c, a.left * c, a.right * c});
      std::array<Vec3f, near.size() + 1 + far.size()> points;
      auto out = std::copy(near.begin(), near.end(), points.begin());
      *out++ = e;
      std::copy(far.begin(), far.end(), out);
      SetPositions(*line, points);
      break;
    }
    case Shape::Raycast:
      SetPositions(*line, std::array{p, p + a.forward * s});
      break;
    case Shape::Box:
      SetPositions(*line, Spokes(p, std::array{a.up * b.y, a.down * b.y, a.left * b.x,
                                               a.right * b.x, a.forward * b.z, a.back * b.z}));
      break;
    default:
      break;  // an unknown shape leaves the line as it was
  }
}

}  // namespace Vrellmoor
