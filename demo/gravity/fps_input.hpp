#pragma once
// First-person gaze and click input, and the world-space buttons that answer to it.
//
// FPSPlayerInput (one per scene; `instance` is the one woken last): every frame, in this order,
// raises OnClickDown when the left mouse button went down, OnClickUp when it went up and
// OnClickPress while it is held, then updates the gaze: a ray from the main camera's position
// along its forward axis, at most `maxGazeDistance` long, on `gazeLayerMask`'s layers (triggers
// as the physics world's global setting says). The object looked at is the hit collider's rigid
// body's object, or the collider's own without a body:
//   - a hit at `maxGazeDistance` or farther changes nothing;
//   - a hit on another object than `gazeTarget`: OnGazeExit(old target, which becomes
//     `lastGazeTarget`) when there was one, then OnGazeEnter(new target); the gaze point is the
//     hit point (also when the object stays the same);
//   - no hit: OnGazeExit(old target) when there was one, no target, the gaze point at the ray's
//     end.
// Without a main camera the gaze stays as it was (the click events are still raised). Clicks
// reach the buttons before this frame's gaze update. Late frame: `cursorTransform` and
// `cursorModel` are shown exactly while there is a target; then `cursorModel` moves to the gaze
// point while there is none, `cursorTransform` while there is one (either may be unset).
//
// FPSButton subscribes to the five events at wake and leaves them at destroy. It answers only to
// gaze events about `targetTransform`: gaze enter invokes `onGazeEnter` and focuses it, gaze
// exit invokes `onGazeExit` and unfocuses it; click down and click press while focused invoke
// their lists and press it; click up invokes `onClickUp` only while pressed, and always releases
// it. Looking away does not release a pressed button, so its click-up list still runs.
//
// The static events follow the system's rule for subscribing (an atomic swap of the handler
// list) and call their handlers in subscription order.

#include "platform/scene/bound_event_list.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/static_event.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

class FPSPlayerInput final : public orbitkit::Behaviour {
 public:
  using TransformRef = orbitkit::Ref<orbitkit::Transform>;
  static inline orbitkit::StaticEvent<orbitkit::Transform&> OnGazeEnter;
  static inline orbitkit::StaticEvent<orbitkit::Transform&> OnGazeExit;
  static inline orbitkit::StaticEvent<> OnClickDown;
  static inline orbitkit::StaticEvent<> OnClickUp;
  static inline orbitkit::StaticEvent<> OnClickPress;

  static void Describe(orbitkit::TypeBuilder<FPSPlayerInput>& t);
  static orbitkit::Ref<FPSPlayerInput> Instance() { return instance; }

  orbitkit::LayerBits GazeLayerMask() const { return gazeLayerMask; }
  void GazeLayerMask(orbitkit::LayerBits value) { gazeLayerMask = value; }
  float MaxGazeDistance() const { return maxGazeDistance; }
  void MaxGazeDistance(float value) { maxGazeDistance = value; }
  TransformRef CursorTransform() const { return cursorTransform; }
  void CursorTransform(TransformRef value) { cursorTransform = value; }
  TransformRef CursorModel() const { return cursorModel; }
  void CursorModel(TransformRef value) { cursorModel = value; }
  TransformRef GazeTarget() const { return gazeTarget; }
  TransformRef LastGazeTarget() const { return lastGazeTarget; }
  orbitkit::Vec3f GazePosition() const { return gazePosition; }
  orbitkit::Vec3f GazeOrigin() const { return gazeOrigin; }
  orbitkit::Vec3f GazeDirection() const { return gazeDirection; }

  void SyncGaze();

  void OnWake() override { instance = this; }
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  // Leaves the current target, if any.
  void ExitTarget();

  static inline orbitkit::Ref<FPSPlayerInput> instance;

  orbitkit::LayerBits gazeLayerMask = orbitkit::kAllLayers;
  float maxGazeDistance = 1.5f;
  TransformRef cursorTransform;
  TransformRef cursorModel;
  TransformRef gazeTarget;
  TransformRef lastGazeTarget;
  // Run-time state.
  orbitkit::Vec3f gazePosition{0.0f};
  orbitkit::Vec3f gazeOrigin{0.0f};
  orbitkit::Vec3f gazeDirection{0.0f};
};

class FPSButton final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<FPSButton>& t);

  orbitkit::Ref<orbitkit::Transform> TargetTransform() const { return targetTransform; }
  void TargetTransform(orbitkit::Ref<orbitkit::Transform> value) { targetTransform = value; }
  orbitkit::BoundEventList& OnGazeEnterList() { return onGazeEnter; }
  orbitkit::BoundEventList& OnGazeExitList() { return onGazeExit; }
  orbitkit::BoundEventList& OnClickDownList() { return onClickDown; }
  orbitkit::BoundEventList& OnClickUpList() { return onClickUp; }
  orbitkit::BoundEventList& OnClickPressList() { return onClickPress; }
  bool IsFocused() const { return isFocused; }
  bool IsPressed() const { return isPressed; }

  void OnWake() override;
  void OnDestroy() override;

 private:
  void FPSPlayerGaze_OnGazeEnter(orbitkit::Transform& obj);
  void FPSPlayerGaze_OnGazeExit(orbitkit::Transform& obj);
  void FPSPlayerInput_OnClickDown();
  void FPSPlayerInput_OnClickUp();
  void FPSPlayerInput_OnClickPress();

  orbitkit::Ref<orbitkit::Transform> targetTransform;
  orbitkit::BoundEventList onGazeEnter;
  orbitkit::BoundEventList onGazeExit;
  orbitkit::BoundEventList onClickDown;
  orbitkit::BoundEventList onClickUp;
  orbitkit::BoundEventList onClickPress;
  // Run-time state.
  bool isFocused = false;
  bool isPressed = false;
};

}  // namespace Vrellmoor
