/*
 * Turns the left mouse button and a ray from the main camera into static events, and lets buttons
 * in the scene react to them. The input object compares what the ray hits with the target it
 * remembers and, when that changes, raises exit before enter; its late frame then places the
 * cursors from the stored target and point. A button listens from its wake to its destroy and
 * keeps two flags, focused and pressed, that decide whether a click runs its own lists.
 */
#include "demo/gravity/fps_input.hpp"

#include "platform/input/input.hpp"
#include "platform/physics3d/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/game_object.hpp"

namespace Vrellmoor {

using orbitkit::Input;

// --- FPSPlayerInput -----------------------------------------------------------------------------

void FPSPlayerInput::Describe(orbitkit::TypeBuilder<FPSPlayerInput>& t) {
  t.Name("FPSPlayerInput");
  t.Field("gazeLayerMask", &FPSPlayerInput::gazeLayerMask);
  t.Field("maxGazeDistance", &FPSPlayerInput::maxGazeDistance);
  t.Field("cursorTransform", &FPSPlayerInput::cursorTransform);
  t.Field("cursorModel", &FPSPlayerInput::cursorModel);
  // The two gaze targets are registered as fields but get no setter: SyncGaze and ExitTarget write
  // them.
  t.Field("gazeTarget", &FPSPlayerInput::gazeTarget);
  t.Field("lastGazeTarget", &FPSPlayerInput::lastGazeTarget);
  t.Setter("GazeLayerMask", &FPSPlayerInput::gazeLayerMask);
  t.Setter("MaxGazeDistance", &FPSPlayerInput::maxGazeDistance);
  t.Setter("CursorTransform", &FPSPlayerInput::cursorTransform);
  t.Setter("CursorModel", &FPSPlayerInput::cursorModel);
}

void FPSPlayerInput::OnFrame() {
  const Input& input = Input::Get();
  if (input.GetMouseButtonDown(0) && !OnClickDown.Empty()) OnClickDown.Raise();
  if (input.GetMouseButtonUp(0) && !OnClickUp.Empty()) OnClickUp.Raise();
  if (input.GetMouseButton(0) && !OnClickPress.Empty()) OnClickPress.Raise();
  // Last on purpose of order: a click is judged by the focus that the previous frame's gaze left,
  // so a button first looked at on this frame does not get this frame's OnClickDown.
  SyncGaze();
}

void FPSPlayerInput::ExitTarget() {
  if (!gazeTarget) return;
  // Stored before the event, so OnGazeExit handlers already read the object being left from
  // LastGazeTarget. GazeTarget still returns it too, because SyncGaze replaces it only after this
  // call.
  lastGazeTarget = gazeTarget;
  OnGazeExit.Raise(*gazeTarget);
}

void FPSPlayerInput::SyncGaze() {
  const orbitkit::Ref<orbitkit::Camera> camera = orbitkit::Camera::Main();
  if (!camera) return;
  gazeOrigin = camera->GetTransform().Position();
  gazeDirection = camera->GetTransform().Forward();
  orbitkit::RayHit3D hit;
  if (orbitkit::Physics::Raycast(gazeOrigin, gazeDirection, hit, maxGazeDistance, gazeLayerMask)) {
    // Origin and direction are already this frame's, while target and point stay old. With the
    // default reach of 1.5, a hit at 1.49 counts and one at exactly 1.5 ends here.
    if (hit.distance >= maxGazeDistance) return;
    const TransformRef looked = hit.GetTransform();
    if (looked.Get() != gazeTarget.Get()) {
      // Must run while gazeTarget still holds the old object. If the hit gives no transform, the
      // target ends up empty and no enter event follows.
      ExitTarget();
      gazeTarget = looked;
      if (gazeTarget) OnGazeEnter.Raise(*gazeTarget);
    }
    gazePosition = hit.point;
    return;
  }
  ExitTarget();
  gazeTarget = nullptr;
  gazePosition = gazeOrigin + gazeDirection * maxGazeDistance;
}

void FPSPlayerInput::OnLateFrame() {
  const bool onTarget = static_cast<bool>(gazeTarget);
  if (cursorTransform) cursorTransform->GetGameObject().SetActive(onTarget);
  if (cursorModel) cursorModel->GetGameObject().SetActive(onTarget);
  const TransformRef& moved = onTarget ? cursorTransform : cursorModel;
  if (moved) moved->Position(gazePosition);
}

// --- FPSButton ----------------------------------------------------------------------------------

void FPSButton::Describe(orbitkit::TypeBuilder<FPSButton>& t) {
  t.Name("FPSButton");
  t.Field("targetTransform", &FPSButton::targetTransform);
  t.Field("onGazeEnter", &FPSButton::onGazeEnter);
  t.Field("onGazeExit", &FPSButton::onGazeExit);
  t.Field("onClickDown", &FPSButton::onClickDown);
  t.Field("onClickUp", &FPSButton::onClickUp);
  t.Field("onClickPress", &FPSButton::onClickPress);
  t.Setter("TargetTransform", &FPSButton::targetTransform);
}

void FPSButton::OnWake() {
  FPSPlayerInput::OnGazeEnter.Subscribe<&FPSButton::FPSPlayerGaze_OnGazeEnter>(*this);
  FPSPlayerInput::OnGazeExit.Subscribe<&FPSButton::FPSPlayerGaze_OnGazeExit>(*this);
  FPSPlayerInput::OnClickDown.Subscribe<&FPSButton::FPSPlayerInput_OnClickDown>(*this);
  FPSPlayerInput::OnClickUp.Subscribe<&FPSButton::FPSPlayerInput_OnClickUp>(*this);
  FPSPlayerInput::OnClickPress.Subscribe<&FPSButton::FPSPlayerInput_OnClickPress>(*this);
}

// Mirrors OnWake pair by pair: the events are static and outlive the button, so a handler left
// behind would refer to a destroyed object.
void FPSButton::OnDestroy() {
  FPSPlayerInput::OnGazeEnter.Unsubscribe<&FPSButton::FPSPlayerGaze_OnGazeEnter>(*this);
  FPSPlayerInput::OnGazeExit.Unsubscribe<&FPSButton::FPSPlayerGaze_OnGazeExit>(*this);
  FPSPlayerInput::OnClickDown.Unsubscribe<&FPSButton::FPSPlayerInput_OnClickDown>(*this);
  FPSPlayerInput::OnClickUp.Unsubscribe<&FPSButton::FPSPlayerInput_OnClickUp>(*this);
  FPSPlayerInput::OnClickPress.Unsubscribe<&FPSButton::FPSPlayerInput_OnClickPress>(*this);
}

void FPSButton::FPSPlayerGaze_OnGazeEnter(orbitkit::Transform& obj) {
  // An unset targetTransform matches nothing, since obj is a reference to an existing object. The
  // list runs before the flag changes, so its handlers still read the old IsFocused.
  if (&obj != targetTransform.Get()) return;
  onGazeEnter.Invoke();
  isFocused = true;
}

void FPSButton::FPSPlayerGaze_OnGazeExit(orbitkit::Transform& obj) {
  if (&obj != targetTransform.Get()) return;
  onGazeExit.Invoke();
  isFocused = false;
}

void FPSButton::FPSPlayerInput_OnClickDown() {
  if (!isFocused) return;
  onClickDown.Invoke();
  isPressed = true;
}

void FPSButton::FPSPlayerInput_OnClickPress() {
  if (!isFocused) return;
  onClickPress.Invoke();
  // Holding is enough to press: with the mouse already down, a gaze that enters on one frame makes
  // the next frame's OnClickPress press the button, and the later release then runs onClickUp
  // without any onClickDown.
  isPressed = true;
}

void FPSButton::FPSPlayerInput_OnClickUp() {
  if (isPressed) onClickUp.Invoke();
  // Cleared after the list, whose handlers therefore still read IsPressed as true.
  isPressed = false;
}

}  // namespace Vrellmoor
