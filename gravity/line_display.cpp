#include "gravity/line_display.hpp"

#include <string>

#include "platform/scene/scene.hpp"

namespace Vrellmoor {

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
    field.GetScene().Destroy(*line);
  }
}

orbitkit::LineRenderer* StyleLineDisplay(orbitkit::GameObject& line,
                                         const DrawGravityProperties& draw,
                                         orbitkit::RgbaColor color) {
  orbitkit::LineRenderer* renderer = line.GetComponent<orbitkit::LineRenderer>().Get();
  if (renderer == nullptr) return nullptr;
  renderer->StartWidth(draw.Thickness());
  renderer->EndWidth(draw.Thickness());
  renderer->NumCornerVertices(4);
  renderer->SharedMaterial(draw.GravityLineMaterial());
  // The renderer's own instance: fields sharing one material asset keep their own colours.
  renderer->MaterialColor(color);
  return renderer;
}

}  // namespace Vrellmoor
