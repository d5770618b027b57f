#pragma once
// The first-person controller: walking, running, jumping and mouse look for the player's body.
//
// It sits on the player's object, whose origin is the feet, next to a kinematic Rigidbody and a
// CapsuleCollider (both required; the body is made kinematic and weightless at wake). Every
// frame, while enabled:
//   - Mouse look, only while the cursor is locked (Input::LockState): the mouse's motion times
//     lookSensitivity (degrees per pixel) turns the object about world up (yaw; right is
//     positive) and tilts cameraTransform about its right axis (pitch; up is positive, kept within
//     ±maxPitch degrees). Without a cameraTransform (none stored and no Camera below the object
//     at wake) only the yaw turns.
//   - Moving: W / UpArrow forward, S / DownArrow back, D / RightArrow right, A / LeftArrow left
//     (along the yaw, level), at walkSpeed m/s, or runSpeed while LeftShift is held; diagonal
//     moves are no faster. Space on the ground jumps at jumpSpeed m/s; off the ground the global
//     gravity (times gravityMultiplier) pulls it down.
//   - The capsule moves by capsule casts against the colliders of collisionMask (triggers and its
//     own hierarchy's colliders left out): it goes up to the first thing in its way, keeping
//     skinWidth (2 cm) from it, and slides along it (up to three times a frame). A surface at
//     most slopeLimit degrees from level is ground: it stops the fall and allows a jump. The
//     object's transform is set directly, so the kinematic bodies below it (tools held in front
//     of the camera) follow it before the next physics step.
// With lockCursor (off by default: scene controllers usually own the cursor) the controller
// locks and hides the cursor while it is enabled, frees it on Escape and locks it again on a
// click of the left mouse button; disabling it frees the cursor.
// The speeds and the sensitivity are also operations of those names, for bound lists.
// Time: the frame's game delta (so a time scale of 0 stops it). Speeds in m/s, angles in degrees.

#include <array>

#include "platform/physics3d/physics_types.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

class CapsuleCollider;

class FirstPersonController final : public Behaviour {
 public:
  static constexpr float kSkinWidth = 0.02f;

  float WalkSpeed() const { return walkSpeed_; }
  void WalkSpeed(float v) { walkSpeed_ = v; }
  float RunSpeed() const { return runSpeed_; }
  void RunSpeed(float v) { runSpeed_ = v; }
  float JumpSpeed() const { return jumpSpeed_; }
  void JumpSpeed(float v) { jumpSpeed_ = v; }
  float LookSensitivity() const { return lookSensitivity_; }
  void LookSensitivity(float degreesPerPixel) { lookSensitivity_ = degreesPerPixel; }
  float MaxPitch() const { return maxPitch_; }
  void MaxPitch(float degrees) { maxPitch_ = degrees; }
  Ref<Transform> CameraTransform() const { return cameraTransform_; }
  void CameraTransform(Ref<Transform> camera) { cameraTransform_ = camera; }
  bool LockCursor() const { return lockCursor_; }
  void LockCursor(bool on) { lockCursor_ = on; }
  LayerBits CollisionMask() const { return collisionMask_; }
  void CollisionMask(LayerBits mask) { collisionMask_ = mask; }

  // True when the capsule stood on ground at the end of its last move.
  bool IsGrounded() const { return grounded_; }
  // Degrees: the body's turn about up, the camera's tilt (up positive).
  float Yaw() const { return yaw_; }
  float Pitch() const { return pitch_; }
  float VerticalSpeed() const { return verticalSpeed_; }

  static void Describe(TypeBuilder<FirstPersonController>& t);

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void Look(Vec2f mouseDelta);
  void FollowCursorKeys();
  Vec3f WishVelocity() const;
  // Moves from `position` by `motion` with casts and slides; returns where it ends.
  Vec3f Slide(Vec3f position, Vec3f motion);
  // The nearest blocking hit of the capsule at `position` swept along `direction`.
  bool Cast(const Vec3f& position, const Vec3f& direction, float distance, RayHit3D& hit);
  bool IsGround(const Vec3f& normal) const;

  float walkSpeed_ = 5.0f;
  float runSpeed_ = 10.0f;
  float jumpSpeed_ = 5.0f;
  float lookSensitivity_ = 0.15f;
  float maxPitch_ = 85.0f;
  float gravityMultiplier_ = 1.0f;
  float slopeLimit_ = 45.0f;
  LayerBits collisionMask_ = kAllLayers;
  bool lockCursor_ = false;
  Ref<Transform> cameraTransform_;

  Ref<CapsuleCollider> capsule_;
  float yaw_ = 0.0f;
  float pitch_ = 0.0f;
  float verticalSpeed_ = 0.0f;
  bool grounded_ = false;
  std::array<RayHit3D, 16> hits_{};
};

}  // namespace orbitkit
