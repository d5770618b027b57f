/*
 * Ties two behaviours to the mouse: one places its object where the pointer's ray meets a
 * collider, the other holds the cursor's lock and visibility. Both work per frame from the current
 * input and share no data. MouseSettings keeps one flag, which OnFrame may flip and
 * HideAndLockCursor turns into cursor state.
 */
#include "demo/gravity/mouse.hpp"

#include "demo/gravity/scene_settings.hpp"
#include "platform/input/input.hpp"
#include "platform/physics3d/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/scene.hpp"

namespace Vrellmoor {

using orbitkit::Input;

void MouseTransform::Describe(orbitkit::TypeBuilder<MouseTransform>& t) {
  t.Name("MouseTransform");
  t.Field("layerMask", &MouseTransform::layerMask);
  t.Setter("_layerMask", &MouseTransform::layerMask);
}

void MouseTransform::OnFrame() {
  const orbitkit::Ref<orbitkit::Camera> camera = orbitkit::Camera::Main();
  if (!camera) {
    missing.Report(*this, "no main camera");
    return;
  }
  const orbitkit::Ray ray = camera->ScreenPointToRay(Input::Get().MousePosition());
  orbitkit::RayHit3D hit;
  // A miss leaves the object where it was, so it rests at the last hit point while the pointer is
  // over empty space.
  if (orbitkit::Physics::Raycast(ray.origin, ray.direction, hit, kMaxDistance, layerMask))
    GetTransform().Position(hit.point);
}

void MouseSettings::Describe(orbitkit::TypeBuilder<MouseSettings>& t) {
  t.Name("MouseSettings");
  t.Operation("HideAndLockCursor", &MouseSettings::HideAndLockCursor);
}

void MouseSettings::OnWake() {
  if (GetScene().FindObjectOfType<SceneSettings>(true))
    orbitkit::Log::Warning(
        "MouseSettings on '{}': the scene's Vrellmoor.SceneSettings also sets the cursor every "
        "frame; the one that runs later wins",
        GetGameObject().Name());
}

void MouseSettings::HideAndLockCursor() {
  Input& input = Input::Get();
  input.LockState(toggle ? orbitkit::CursorLockMode::None : orbitkit::CursorLockMode::Locked);
  input.CursorVisible(toggle);
}

void MouseSettings::OnFrame() {
  // The flip comes before the apply, so Escape takes effect in the same frame; the first press
  // turns false into true and frees the cursor.
  if (Input::Get().GetKeyDown(orbitkit::KeyId::Escape)) toggle = !toggle;
  HideAndLockCursor();
}

}  // namespace Vrellmoor
