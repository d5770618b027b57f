#pragma once
// The parts of a field's line display that the 3D field and its 2D twin share: the child object's
// upkeep, the line's style and the colours by the sign of the field's power, and the spoke
// polylines. Each field then chooses the spokes of its own shape.

#include <array>
#include <span>
#include <string_view>

#include "gravity/field_records.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"

namespace Vrellmoor {

using orbitkit::Vec3f;

// Line display and gizmo colours: green for a positive power, red for a negative one, white for
// 0 or a switched-off field.
struct FieldColors {
  orbitkit::RgbaColor line;    // the run-time display, opaque
  orbitkit::RgbaColor gizmoA;  // gizmo lines, alpha 0.5
  orbitkit::RgbaColor gizmoB;  // gizmo fill, alpha 0.1
};
FieldColors FieldColorsFor(bool enabled, float power);

// While `on`, makes sure `line` exists: a new child of `field`'s object named `name`, parented
// without keeping its world pose (it takes the parent's), with a line renderer. Otherwise
// destroys it (deferred to the end of the frame, after which `line` compares equal to none).
void KeepLineDisplay(orbitkit::Component& field, bool on, std::string_view name,
                     orbitkit::Ref<orbitkit::GameObject>& line);

// The display's renderer, given for this redraw its width (start and end), 4 corner vertices,
// the material and — on the renderer's own instance of the material — the colour of the field's
// sign. nullptr when the display object is gone or has lost its renderer.
orbitkit::LineRenderer* RestyleLineDisplay(const orbitkit::Ref<orbitkit::GameObject>& line,
                                           const DrawGravityProperties& draw, bool enabled,
                                           float power);

// A field's axes at its current pose: its world rotation applied to the unit axes.
struct FieldAxes {
  explicit FieldAxes(const orbitkit::Transform& field);
  Vec3f centre, up, down, left, right, forward, back;
};

// The points of spokes out of `centre`: each spoke goes out to centre + ends[i] and comes back to
// the centre before the next one starts.
template <std::size_t N>
std::array<Vec3f, 2 * N> Spokes(const Vec3f& centre, const std::array<Vec3f, N>& ends) {
  std::array<Vec3f, 2 * N> points;
  for (std::size_t i = 0; i < N; ++i) {
    points[2 * i] = centre + ends[i];
    points[2 * i + 1] = centre;
  }
  return points;
}

// Sets the renderer's points, reusing its storage.
void SetPositions(orbitkit::LineRenderer& line, std::span<const Vec3f> points);

}  // namespace Vrellmoor
