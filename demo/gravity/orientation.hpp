#pragma once
// Components that turn or carry their object.
//
// RotateAround, frame: orbits the object about the world axis `axis` (normalised; a zero axis
// does nothing) through the world position of `rotateAroundObject`, at `speed` degrees per
// second of game time; position and rotation both change. Without a centre, nothing.
//
// LockTo: first frame, keeps the world rotation; frame, while `lockTransform`, puts it back.
//
// LockOnTo, physics step: turns the object so that the axis `alignDirection` names points away
// from `target`: the goal is the shortest rotation from that axis to the direction from the
// target to the object, times the current rotation; the object turns toward it by
// step time × `slerpSpeed` (spherical, clamped to 0..1), through its rigid body's physics
// rotation with `rotationRigidbody` (the body is looked up at the first frame), else through
// its transform. With Down the object's up axis faces the target. Without a target, nothing; a
// target at the object's own position leaves the rotation alone; rigid-body mode without a body
// skips the turn with one error.
//
// LookTo2D, physics step: q = the look rotation with its forward axis along (own position -
// target position) and `direction` as up hint; the goal is q's turn about z, (0, 0, q.z, q.w)
// normalised (a goal of length 0 keeps the current rotation); the object turns toward it by step
// time × `slerpSpeed`. With the default up hint (0, 0, -1) an object in the x-y plane ends up
// with its up axis pointing away from the target. Without a target it skips, with one error.

#include <array>

#include "demo/kit_log.hpp"
#include "gravity/vrell_align_to_force.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

class RotateAround final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<RotateAround>& t);

  orbitkit::Ref<orbitkit::Transform> RotateAroundObject() const { return rotateAroundObject; }
  void RotateAroundObject(orbitkit::Ref<orbitkit::Transform> value) { rotateAroundObject = value; }
  float Speed() const { return speed; }
  void Speed(float value) { speed = value; }
  orbitkit::Vec3f Axis() const { return axis; }
  void Axis(orbitkit::Vec3f value) { axis = value; }

  void OnFrame() override;

 private:
  orbitkit::Ref<orbitkit::Transform> rotateAroundObject;
  float speed = 10.0f;
  orbitkit::Vec3f axis{0.0f, 1.0f, 0.0f};
};

class LockTo final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<LockTo>& t);

  bool LockTransform() const { return lockTransform; }
  void LockTransform(bool value) { lockTransform = value; }

  void OnFirstFrame() override { initialRotation = GetTransform().Rotation(); }
  void OnFrame() override {
    if (lockTransform) GetTransform().Rotation(initialRotation);
  }

 private:
  bool lockTransform = true;
  orbitkit::Quatf initialRotation{};  // run-time state
};

class LockOnTo final : public orbitkit::Behaviour {
 public:
  using AlignDirection = Vrell_AlignToForce::AlignDirection;
  static void Describe(orbitkit::TypeBuilder<LockOnTo>& t);

  AlignDirection _alignDirection() const { return alignDirection; }
  void _alignDirection(AlignDirection value) { alignDirection = value; }
  orbitkit::Ref<orbitkit::Transform> Target() const { return target; }
  void Target(orbitkit::Ref<orbitkit::Transform> value) { target = value; }
  bool RotationRigidbody() const { return rotationRigidbody; }
  void RotationRigidbody(bool value) { rotationRigidbody = value; }
  float SlerpSpeed() const { return slerpSpeed; }
  void SlerpSpeed(float value) { slerpSpeed = value; }

  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  AlignDirection alignDirection = AlignDirection::Up;
  orbitkit::Ref<orbitkit::Transform> target;
  bool rotationRigidbody = false;
  float slerpSpeed = 8.0f;
  // Run-time state.
  orbitkit::Ref<orbitkit::Transform> myTransform;
  orbitkit::Ref<orbitkit::Rigidbody> myRigidbody;
  orbitkit::demo::MissingPieces missing;
};

class LookTo2D final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<LookTo2D>& t);

  orbitkit::Ref<orbitkit::Transform> Target() const { return target; }
  void Target(orbitkit::Ref<orbitkit::Transform> value) { target = value; }
  float SlerpSpeed() const { return slerpSpeed; }
  void SlerpSpeed(float value) { slerpSpeed = value; }
  orbitkit::Vec3f Direction() const { return direction; }
  void Direction(orbitkit::Vec3f value) { direction = value; }

  // The turn about z that an object at `position` takes with `targetPosition` as its target, in
  // `goal`; false when there is none (the goal has length 0).
  static bool GoalRotation(orbitkit::Vec3f position, orbitkit::Vec3f targetPosition,
                           orbitkit::Vec3f up, orbitkit::Quatf& goal);

  void OnPhysicsStep() override;

 private:
  orbitkit::Ref<orbitkit::Transform> target;
  float slerpSpeed = 8.0f;
  orbitkit::Vec3f direction{0.0f, 0.0f, -1.0f};
  orbitkit::demo::MissingPieces missing;
};

}  // namespace Vrellmoor
