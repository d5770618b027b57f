#pragma once
// The mouse in the gravity demonstrations.
//
// MouseTransform, frame: a ray from the main camera through the mouse position (with an
// orthographic camera, from the point of the near plane under it, straight ahead), up to 100
// units, on `layerMask`'s layers; on a hit, the object moves to the hit point. The default mask
// (0) holds no layer, so it never moves until a scene gives it one. Without a main camera it
// skips, with one error.
//
// MouseSettings: `toggle` (false at every start) flips when Escape goes down; every frame
// HideAndLockCursor applies it: the cursor is locked and hidden while it is false, free and
// shown while it is true. A scene settings controller writes the cursor every frame too, so the
// two would fight: at wake it warns when the scene has one.

#include "demo/kit_log.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

class MouseTransform final : public orbitkit::Behaviour {
 public:
  static constexpr float kMaxDistance = 100.0f;
  static void Describe(orbitkit::TypeBuilder<MouseTransform>& t);

  orbitkit::LayerBits _layerMask() const { return layerMask; }
  void _layerMask(orbitkit::LayerBits value) { layerMask = value; }

  void OnFrame() override;

 private:
  orbitkit::LayerBits layerMask = 0;
  orbitkit::demo::MissingPieces missing;
};

class MouseSettings final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<MouseSettings>& t);

  bool Toggle() const { return toggle; }
  void HideAndLockCursor();

  void OnWake() override;
  void OnFrame() override;

 private:
  bool toggle = false;  // run-time state
};

}  // namespace Vrellmoor
