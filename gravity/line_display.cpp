/*
 * Keeps a field's line display in step with its settings: one call makes or destroys the child
 * object, another restyles its renderer, and the points worked out from the field's axes are then
 * written to it. The steps share only the child's handle, which the caller holds and
 * KeepLineDisplay fills. Restyling can return nullptr, so its result has to be tested before
 * points are set.
 */
#include "gravity/line_display.hpp"

#include <string>

#include "platform/scene/scene.hpp"
#include "platform/scene/transform.hpp"

namespace Vrellmoor {

// Both comparisons are strict, so a NaN power also falls through to white. (true, -0.5) gives red,
// (false, 5) white.
FieldColors FieldColorsFor(bool enabled, float power) {
  if (enabled && power > 0.0f) return {{0, 1, 0, 1}, {0, 1, 0, 0.5f}, {0, 1, 0, 0.1f}};
  if (enabled && power < 0.0f) return {{1, 0, 0, 1}, {1, 0, 0, 0.5f}, {1, 0, 0, 0.1f}};
  return {{1, 1, 1, 1}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.1f}};
}

void KeepLineDisplay(orbitkit::Component& field, bool on, std::string_view name,
                     orbitkit::Ref<orbitkit::GameObject>& line) {
  if (on) {
    if (line != nullptr) return;
    orbitkit::GameObject& made = field.GetScene().CreateGameObject(std::string(name));
    line = &made;
    made.GetTransform().SetParent(&field.GetTransform(), false);
    made.AddComponent<orbitkit::LineRenderer>();
  } else if (line != nullptr) {
    // The handle is not cleared here. Once it reads as none, the next call with `on` set makes a
    // new child.
    field.GetScene().Destroy(*line);
  }
}

orbitkit::LineRenderer* RestyleLineDisplay(const orbitkit::Ref<orbitkit::GameObject>& line,
                                           const DrawGravityProperties& draw, bool enabled,
                                           float power) {
  orbitkit::GameObject* object = line.Get();
  if (object == nullptr) return nullptr;
  orbitkit::LineRenderer* renderer = object->GetComponent<orbitkit::LineRenderer>().Get();
  if (renderer == nullptr) return nullptr;
  renderer->StartWidth(draw.Thickness());
  renderer->EndWidth(draw.Thickness());
  renderer->NumCornerVertices(4);
  renderer->SharedMaterial(draw.GravityLineMaterial());
  // The renderer's own instance: fields sharing one material asset keep their own colours.
  renderer->MaterialColor(FieldColorsFor(enabled, power).line);
  return renderer;
}

FieldAxes::FieldAxes(const orbitkit::Transform& field) {
  // Scale is not read, so a scaled field still gets axes of length 1.
  const orbitkit::Quatf r = field.Rotation();
  centre = field.Position();
  up = r * Vec3f(0, 1, 0);
  down = r * Vec3f(0, -1, 0);
  left = r * Vec3f(-1, 0, 0);
  right = r * Vec3f(1, 0, 0);
  forward = r * Vec3f(0, 0, 1);
  back = r * Vec3f(0, 0, -1);
}

void SetPositions(orbitkit::LineRenderer& line, std::span<const Vec3f> points) {
  // The count goes first so that each index written below exists; an empty span leaves no points.
  line.PositionCount(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i)
    line.SetPosition(static_cast<int>(i), points[i]);
}

}  // namespace Vrellmoor
