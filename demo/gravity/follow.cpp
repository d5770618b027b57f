/*
 * Makes an object follow a target's position, turn by its direction and scale with its distance.
 * OnFrame or OnPhysicsStep, as updateOn selects, calls FollowAlongUpdate, which moves, rotates,
 * scales and then zeroes velocities, in that order and as far as the settings ask. Moves and
 * rotations pass through Place, which writes to the transform or hands the goal to the rigid body
 * found in OnFirstFrame.
 */
#include "demo/gravity/follow.hpp"

#include <glm/geometric.hpp>

#include "platform/render/camera.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/time.hpp"

namespace Vrellmoor {

using orbitkit::Quatf;
using orbitkit::Vec3f;

namespace {
constexpr float kZeroLength = 0.00001f;
// The square of kZeroLength, for tests on a squared length that need no root.
constexpr float kZeroSquared = 1e-10f;
}  // namespace

void FollowBase::VectorToggle::Describe(orbitkit::TypeBuilder<VectorToggle>& t) {
  t.Name("Vrellmoor.Follow.VectorToggle");
  t.Field("x", &VectorToggle::x);
  t.Field("y", &VectorToggle::y);
  t.Field("z", &VectorToggle::z);
}

void FollowBase::Describe(orbitkit::TypeBuilder<FollowBase>& t) {
  t.Name("Vrellmoor.FollowBase");
  t.Field("enable", &FollowBase::enable);
  t.Field("interpolation", &FollowBase::interpolation);
  t.Field("translateType", &FollowBase::translateType);
  t.Field("targetType", &FollowBase::targetType);
  t.Field("targetTransform", &FollowBase::targetTransform);
  t.Field("targetVector", &FollowBase::targetVector);
  t.Field("updateType", &FollowBase::updateType);
  t.Field("disableVelocity", &FollowBase::disableVelocity);
  t.Field("disableAngularVelocity", &FollowBase::disableAngularVelocity);
  t.Field("updateOn", &FollowBase::updateOn);
  t.Field("marginDistance", &FollowBase::marginDistance);
  t.Field("useLocalOffset", &FollowBase::useLocalOffset);
  t.Field("positionOffset", &FollowBase::positionOffset);
  t.Field("upVectorAlignment", &FollowBase::upVectorAlignment);
  t.Field("usePositionOffsetWithRotate", &FollowBase::usePositionOffsetWithRotate);
  t.Field("rotateOffset", &FollowBase::rotateOffset);
  t.Field("lockPosition", &FollowBase::lockPosition);
  t.Field("lockRotation", &FollowBase::lockRotation);
  t.Field("scaleByDistance", &FollowBase::scaleByDistance);
  t.Field("scaleFactor", &FollowBase::scaleFactor);
  t.Field("moveSpeed", &FollowBase::moveSpeed);
  t.Field("rotateSpeed", &FollowBase::rotateSpeed);
  t.Setter("Enable", &FollowBase::enable);
  t.Setter("Interpolation", &FollowBase::interpolation);
  t.Setter("_translateType", &FollowBase::translateType);
  t.Setter("_targetType", &FollowBase::targetType);
  t.Setter("TargetTransform", &FollowBase::targetTransform);
  t.Setter("_updateType", &FollowBase::updateType);
  t.Setter("DisableVelocity", &FollowBase::disableVelocity);
  t.Setter("DisableAngularVelocity", &FollowBase::disableAngularVelocity);
  t.Setter("_updateOn", &FollowBase::updateOn);
  t.Setter("MarginDistance", &FollowBase::marginDistance);
  t.Setter("UseLocalOffset", &FollowBase::useLocalOffset);
  t.Setter("UpVectorAlignment", &FollowBase::upVectorAlignment);
  t.Setter("UsePositionOffsetWithRotate", &FollowBase::usePositionOffsetWithRotate);
  t.Setter("ScaleByDistance", &FollowBase::scaleByDistance);
  t.Setter("ScaleFactor", &FollowBase::scaleFactor);
  t.Setter("MoveSpeed", &FollowBase::moveSpeed);
  t.Setter("RotateSpeed", &FollowBase::rotateSpeed);
}

// Gives the world origin when the target transform or the camera is missing. The offset follows
// the target's axes for a transform only with useLocalOffset, for the camera in all cases, and for
// a plain vector not at all.
Vec3f FollowBase::GetTargetVector(bool useOffset) const {
  switch (targetType) {
    case TargetType::Transform:
      if (!targetTransform) return Vec3f(0.0f);
      if (!useOffset) return targetTransform->Position();
      return targetTransform->Position() +
             (useLocalOffset ? targetTransform->TransformDirection(positionOffset)
                             : positionOffset);
    case TargetType::Vector:
      return targetVector + (useOffset ? positionOffset : Vec3f(0.0f));
    case TargetType::MainCamera: {
      const orbitkit::Ref<orbitkit::Camera> camera = orbitkit::Camera::Main();
      if (!camera) return Vec3f(0.0f);
      const orbitkit::Transform& t = camera->GetTransform();
      return t.Position() + (useOffset ? t.TransformDirection(positionOffset) : Vec3f(0.0f));
    }
  }
  // Reached only when targetType matches none of the cases.
  return Vec3f(0.0f);
}

// Returns the point to move to so that the target is no farther than distance. From (10, 0, 0)
// towards the origin with distance 3 it gives (3, 0, 0); a start already within the distance is
// returned unchanged, so the object is not pushed away.
Vec3f FollowBase::CalculateMargin(Vec3f startPoint, Vec3f targetPoint, float distance) {
  const Vec3f d = startPoint - targetPoint;
  const float length = glm::length(d);
  if (length <= distance) return startPoint;
  // With a distance of 0 the two points can be almost equal; the zero direction then gives the
  // target itself instead of dividing by a tiny length.
  const Vec3f direction = length > kZeroLength ? d / length : Vec3f(0.0f);
  return targetPoint + direction * distance;
}

void FollowBase::OnFirstFrame() {
  // When the object has no body, rigid keeps the value it had.
  if (const auto body = GetComponent<orbitkit::Rigidbody>()) rigid = body;
}

void FollowBase::OnFrame() {
  if (updateOn == UpdateOn::Update) FollowAlongUpdate();
}

void FollowBase::OnPhysicsStep() {
  if (updateOn == UpdateOn::FixedUpdate) FollowAlongUpdate();
}

// Lets moving and rotating share one choice of output. The move callable runs only when rigid is
// set, so it may dereference it; without a body a warning is logged and the transform is left
// alone.
template <class Write, class Move>
void FollowBase::Place(Write write, Move move) {
  switch (updateType) {
    case UpdateType::Transform:
      write();
      break;
    case UpdateType::Rigidbody:
      if (rigid)
        move();
      else
        orbitkit::Log::Warning("{}", kNeedsRigidbody);
      break;
  }
}

float FollowBase::StepFactor(float speed) const {
  // The share of the remaining way covered in one step: 0.02 s at speed 5 gives 0.1. Clamping to 1
  // keeps a long frame or a high speed from overshooting the goal.
  return orbitkit::Clamp01(orbitkit::Time::Get().DeltaTime() * speed);
}

void FollowBase::FollowAlongUpdate() {
  if (!enable) return;
  // Checked before anything moves, because GetTargetVector would answer with the origin and the
  // object would head there.
  if (targetType == TargetType::MainCamera && !orbitkit::Camera::Main()) {
    missing.Report(*this, "follows the main camera, and there is none");
    return;
  }
  // Moving comes first, so when the transform is written directly the rotation starts from the new
  // position.
  if (translateType == TranslateType::Move || translateType == TranslateType::Both) MoveObject();
  if (translateType == TranslateType::Rotate || translateType == TranslateType::Both)
    RotateObject();
  if (scaleByDistance) {
    // Replaces the local scale on all three axes: a distance of 4 with a factor of 0.5 gives a
    // scale of 2.
    const float distance = glm::distance(GetTransform().Position(), GetTargetVector(true));
    GetTransform().LocalScale(Vec3f(1.0f) * scaleFactor * distance);
  }
  // A body is required only past this point, so following by transform works without one.
  if (!disableVelocity && !disableAngularVelocity) return;
  if (!rigid) {
    missing.Report(*this, "zeroes the velocities of a rigid body, and its object has none");
    return;
  }
  if (disableVelocity) rigid->Velocity(Vec3f(0.0f));
  if (disableAngularVelocity) rigid->AngularVelocity(Vec3f(0.0f));
}

void FollowBase::MoveObject() {
  const Vec3f p0 = GetTransform().Position();
  Vec3f m = CalculateMargin(p0, GetTargetVector(true), marginDistance);
  const bool locked[3] = {lockPosition.X(), lockPosition.Y(), lockPosition.Z()};
  // A locked axis takes back its current coordinate, which the interpolation below then leaves as
  // it is.
  for (int axis = 0; axis < 3; ++axis)
    if (locked[axis]) m[axis] = p0[axis];
  // Covers a share of what is left, so the motion eases out: from 0 to 10 with a factor of 0.1 it
  // reaches 1, then 1.9.
  if (interpolation) m = p0 + (m - p0) * StepFactor(moveSpeed);
  Place([&] { GetTransform().Position(m); }, [&] { rigid->MovePosition(m); });
}

Quatf FollowBase::LookGoal() const {
  // Runs from the target to the object, not the other way round.
  Vec3f dir = GetTransform().Position() - GetTargetVector(usePositionOffsetWithRotate);
  const bool locked[3] = {lockRotation.X(), lockRotation.Y(), lockRotation.Z()};
  for (int axis = 0; axis < 3; ++axis)
    if (locked[axis]) dir[axis] = 0.0f;
  // Too short a vector has no heading, which also happens when all axes are locked; rotateOffset
  // is not applied then.
  if (glm::dot(dir, dir) < kZeroSquared) return Quatf();
  const Vec3f up = upVectorAlignment ? GetTransform().Up() : orbitkit::kUp;
  // Multiplied on the right, the offset turns about the axes of the look rotation, not the
  // world's.
  return orbitkit::LookRotation(dir, up) * orbitkit::FromEulerDegrees(rotateOffset);
}

void FollowBase::RotateObject() {
  Quatf q = LookGoal();
  if (interpolation) q = orbitkit::Slerp(GetTransform().Rotation(), q, StepFactor(rotateSpeed));
  Place([&] { GetTransform().Rotation(q); }, [&] { rigid->MoveRotation(q); });
}

}  // namespace Vrellmoor
