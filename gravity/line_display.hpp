#pragma once
// The parts of a field's line display that the 3D field and its 2D twin share: the child object's
// upkeep, the line's style and the colours by the sign of the field's power. Each field then
// sets the positions of its own shape.

#include <string_view>

#include "gravity/field_records.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"

namespace Vrellmoor {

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

// Gives the display's renderer its width (start and end), 4 corner vertices, the material and,
// on the renderer's own instance of the material, the colour. Returns the renderer, or nullptr
// when the display object has lost it.
orbitkit::LineRenderer* StyleLineDisplay(orbitkit::GameObject& line,
                                         const DrawGravityProperties& draw,
                                         orbitkit::RgbaColor color);

}  // namespace Vrellmoor
