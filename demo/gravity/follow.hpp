#pragma once
// Follow: makes its object follow a target point: moves it toward the point (or keeps it within
// `marginDistance` of it), turns it relative to the point, optionally scales it by the distance,
// by writing the transform or by physics moves of its rigid body, every frame or every physics
// step.
//
// The target point (GetTargetVector): `targetTransform`'s position (the origin when it is unset),
// `targetVector`, or the main camera's position; with the offset, `positionOffset` is added,
// turned by the target transform's rotation with `useLocalOffset` (type Transform only), always
// turned by the camera's rotation for MainCamera, and never turned for Vector.
//
// One update (FollowAlongUpdate), while `enable`:
//   Move    m = CalculateMargin(position, target point with offset, marginDistance), keeping the
//           current coordinate on each axis of `lockPosition`; with `interpolation` the object
//           goes from its position toward m by time step × `moveSpeed` (clamped to 0..1);
//   Rotate  dir = position - target point (with the offset when `usePositionOffsetWithRotate`),
//           zeroed on each axis of `lockRotation`; the goal is the look rotation along dir with
//           the object's own up (`upVectorAlignment`) or world up as hint, then turned by
//           `rotateOffset` (Euler degrees) in the object's own frame; a zero dir gives the
//           identity without the offset; with `interpolation` it turns by time step ×
//           `rotateSpeed` (spherical, clamped);
//   Both    Move, then Rotate;
// then, with `scaleByDistance`, the local scale becomes `scaleFactor` × the distance from the
// moved object to the target point with offset (on every axis), and with `disableVelocity` /
// `disableAngularVelocity` the body's velocity / angular velocity is zeroed.
// With the default settings the object's forward axis points away from the target; a
// `rotateOffset` of (0, 180, 0) makes it face it. Updates run in the frame (`updateOn` Update)
// or the physics step (FixedUpdate), with that moment's time step.
// Moves through the body (`updateType` Rigidbody) without a rigid body log the warning
// "GameObject needs Rigidbody!" on every update and leave the object where it is. Zeroing
// velocities without a body, and type MainCamera without a main camera, skip that step with one
// error.
//
// FollowBase holds the whole behaviour; each kit registers it under its own name
// (Vrellmoor.Follow here).

#include <array>
#include <cstdint>

#include "demo/kit_log.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

class FollowBase : public orbitkit::Behaviour {
 public:
  enum class TranslateType : std::int32_t { Move = 0, Rotate = 1, Both = 2 };
  enum class TargetType : std::int32_t { Transform = 0, Vector = 1, MainCamera = 2 };
  enum class UpdateType : std::int32_t { Transform = 0, Rigidbody = 1 };
  enum class UpdateOn : std::int32_t { Update = 0, FixedUpdate = 1 };

  // Axes of a lock (position or look direction).
  class VectorToggle {
   public:
    bool X() const { return x; }
    void X(bool value) { x = value; }
    bool Y() const { return y; }
    void Y(bool value) { y = value; }
    bool Z() const { return z; }
    void Z(bool value) { z = value; }
    static void Describe(orbitkit::TypeBuilder<VectorToggle>& t);

   private:
    bool x = false;
    bool y = false;
    bool z = false;
  };

  static constexpr const char* kNeedsRigidbody = "GameObject needs Rigidbody!";

  static void Describe(orbitkit::TypeBuilder<FollowBase>& t);

  bool Enable() const { return enable; }
  void Enable(bool value) { enable = value; }
  bool Interpolation() const { return interpolation; }
  void Interpolation(bool value) { interpolation = value; }
  TranslateType _translateType() const { return translateType; }
  void _translateType(TranslateType value) { translateType = value; }
  TargetType _targetType() const { return targetType; }
  void _targetType(TargetType value) { targetType = value; }
  orbitkit::Ref<orbitkit::Transform> TargetTransform() const { return targetTransform; }
  void TargetTransform(orbitkit::Ref<orbitkit::Transform> value) { targetTransform = value; }
  orbitkit::Vec3f TargetVector() const { return targetVector; }
  void TargetVector(orbitkit::Vec3f value) { targetVector = value; }
  UpdateType _updateType() const { return updateType; }
  void _updateType(UpdateType value) { updateType = value; }
  bool DisableVelocity() const { return disableVelocity; }
  void DisableVelocity(bool value) { disableVelocity = value; }
  bool DisableAngularVelocity() const { return disableAngularVelocity; }
  void DisableAngularVelocity(bool value) { disableAngularVelocity = value; }
  UpdateOn _updateOn() const { return updateOn; }
  void _updateOn(UpdateOn value) { updateOn = value; }
  float MarginDistance() const { return marginDistance; }
  void MarginDistance(float value) { marginDistance = value; }
  bool UseLocalOffset() const { return useLocalOffset; }
  void UseLocalOffset(bool value) { useLocalOffset = value; }
  orbitkit::Vec3f PositionOffset() const { return positionOffset; }
  void PositionOffset(orbitkit::Vec3f value) { positionOffset = value; }
  bool UpVectorAlignment() const { return upVectorAlignment; }
  void UpVectorAlignment(bool value) { upVectorAlignment = value; }
  bool UsePositionOffsetWithRotate() const { return usePositionOffsetWithRotate; }
  void UsePositionOffsetWithRotate(bool value) { usePositionOffsetWithRotate = value; }
  orbitkit::Vec3f RotateOffset() const { return rotateOffset; }
  void RotateOffset(orbitkit::Vec3f value) { rotateOffset = value; }
  VectorToggle& _lockPosition() { return lockPosition; }
  void _lockPosition(VectorToggle value) { lockPosition = value; }
  VectorToggle& _lockRotation() { return lockRotation; }
  void _lockRotation(VectorToggle value) { lockRotation = value; }
  bool ScaleByDistance() const { return scaleByDistance; }
  void ScaleByDistance(bool value) { scaleByDistance = value; }
  float ScaleFactor() const { return scaleFactor; }
  void ScaleFactor(float value) { scaleFactor = value; }
  float MoveSpeed() const { return moveSpeed; }
  void MoveSpeed(float value) { moveSpeed = value; }
  float RotateSpeed() const { return rotateSpeed; }
  void RotateSpeed(float value) { rotateSpeed = value; }
  orbitkit::Ref<orbitkit::Rigidbody> GetRigidbody() const { return rigid; }
  void SetRigidbody(orbitkit::Ref<orbitkit::Rigidbody> value) { rigid = value; }

  // The target point, with or without the offset.
  orbitkit::Vec3f GetTargetVector(bool useOffset) const;
  // The point within `distance` of `targetPoint` nearest to `startPoint` along their line:
  // `startPoint` itself when it is that close already.
  static orbitkit::Vec3f CalculateMargin(orbitkit::Vec3f startPoint, orbitkit::Vec3f targetPoint,
                                         float distance);

  void FollowAlongUpdate();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  friend constexpr auto EnumEntries(TranslateType) {
    using E = TranslateType;
    return std::array{orbitkit::EnumEntry<E>{E::Move, "Move"},
                      orbitkit::EnumEntry<E>{E::Rotate, "Rotate"},
                      orbitkit::EnumEntry<E>{E::Both, "Both"}};
  }
  friend constexpr auto EnumEntries(TargetType) {
    using E = TargetType;
    return std::array{orbitkit::EnumEntry<E>{E::Transform, "Transform"},
                      orbitkit::EnumEntry<E>{E::Vector, "Vector"},
                      orbitkit::EnumEntry<E>{E::MainCamera, "MainCamera"}};
  }
  friend constexpr auto EnumEntries(UpdateType) {
    using E = UpdateType;
    return std::array{orbitkit::EnumEntry<E>{E::Transform, "Transform"},
                      orbitkit::EnumEntry<E>{E::Rigidbody, "Rigidbody"}};
  }
  friend constexpr auto EnumEntries(UpdateOn) {
    using E = UpdateOn;
    return std::array{orbitkit::EnumEntry<E>{E::Update, "Update"},
                      orbitkit::EnumEntry<E>{E::FixedUpdate, "FixedUpdate"}};
  }
  void MoveObject();
  void RotateObject();
  // The goal rotation of RotateObject before interpolation.
  orbitkit::Quatf LookGoal() const;
  float StepFactor(float speed) const;
  // Runs `write` (a transform write) or `move` (the body's physics move) as `updateType` says;
  // a move without a body warns instead.
  template <class Write, class Move>
  void Place(Write write, Move move);

  bool enable = true;
  bool interpolation = true;
  TranslateType translateType = TranslateType::Move;
  TargetType targetType = TargetType::Transform;
  orbitkit::Ref<orbitkit::Transform> targetTransform;
  orbitkit::Vec3f targetVector{0.0f};
  UpdateType updateType = UpdateType::Transform;
  bool disableVelocity = false;
  bool disableAngularVelocity = false;
  UpdateOn updateOn = UpdateOn::Update;
  float marginDistance = 0.0f;
  bool useLocalOffset = false;
  orbitkit::Vec3f positionOffset{0.0f};
  bool upVectorAlignment = false;
  bool usePositionOffsetWithRotate = true;
  orbitkit::Vec3f rotateOffset{0.0f};
  VectorToggle lockPosition;
  VectorToggle lockRotation;
  bool scaleByDistance = false;
  float scaleFactor = 1.0f;
  float moveSpeed = 8.0f;
  float rotateSpeed = 8.0f;
  orbitkit::Ref<orbitkit::Rigidbody> rigid;  // run-time state
  orbitkit::demo::MissingPieces missing;
};

class Follow final : public FollowBase {
 public:
  static void Describe(orbitkit::TypeBuilder<Follow>& t) {
    t.Name("Vrellmoor.Follow");
    t.Base<FollowBase>();
  }
};

}  // namespace Vrellmoor
