/*
 * Turns objects about a centre, away from a target, or within the x-y plane. The physics-step
 * turns share one pattern: build a goal rotation from the two positions, then slerp part of the
 * way from the current rotation, so the motion slows as it nears the goal. LockOnTo relies on
 * OnFirstFrame having chosen the transform that OnPhysicsStep uses.
 */
#include "demo/gravity/orientation.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/scene/game_object.hpp"
#include "platform/scene/time.hpp"

namespace Vrellmoor {

using orbitkit::Quatf;
using orbitkit::Vec3f;

namespace {
constexpr float kZeroLength = 0.00001f;
}

void RotateAround::Describe(orbitkit::TypeBuilder<RotateAround>& t) {
  t.Name("RotateAround");
  t.Field("rotateAroundObject", &RotateAround::rotateAroundObject);
  t.Field("speed", &RotateAround::speed);
  t.Field("axis", &RotateAround::axis);
  t.Setter("RotateAroundObject", &RotateAround::rotateAroundObject);
  t.Setter("Speed", &RotateAround::speed);
}

void RotateAround::OnFrame() {
  // The negated greater-than also returns for a NaN length, before normalize would divide by it.
  if (!rotateAroundObject || !(glm::length(axis) > kZeroLength)) return;
  GetTransform().RotateAround(rotateAroundObject->Position(), glm::normalize(axis),
                              speed * orbitkit::Time::Get().DeltaTime());
}

void LockTo::Describe(orbitkit::TypeBuilder<LockTo>& t) {
  t.Name("LockTo");
  t.Field("lockTransform", &LockTo::lockTransform);
  t.Setter("LockTransform", &LockTo::lockTransform);
}

// --- LockOnTo -----------------------------------------------------------------------------------

void LockOnTo::Describe(orbitkit::TypeBuilder<LockOnTo>& t) {
  t.Name("LockOnTo");
  t.Field("alignDirection", &LockOnTo::alignDirection);
  t.Field("target", &LockOnTo::target);
  t.Field("rotationRigidbody", &LockOnTo::rotationRigidbody);
  t.Field("slerpSpeed", &LockOnTo::slerpSpeed);
  t.Setter("_alignDirection", &LockOnTo::alignDirection);
  t.Setter("Target", &LockOnTo::target);
  t.Setter("RotationRigidbody", &LockOnTo::rotationRigidbody);
  t.Setter("SlerpSpeed", &LockOnTo::slerpSpeed);
}

void LockOnTo::OnFirstFrame() {
  // Without a body myTransform stays null, which is what OnPhysicsStep reports. The lookup runs
  // once, so switching rotationRigidbody on later finds no body and the turn still goes through
  // the transform.
  if (rotationRigidbody) {
    myRigidbody = GetComponent<orbitkit::Rigidbody>();
    if (myRigidbody) myTransform = myRigidbody->GetTransform();
  } else {
    myTransform = GetTransform();
  }
}

void LockOnTo::OnPhysicsStep() {
  if (!target) return;
  if (!myTransform) {
    missing.Report(*this, "turns through a rigid body, and its object has none");
    return;
  }
  const Vec3f away = myTransform->Position() - target->Position();
  const float distance = glm::length(away);
  if (!(distance > kZeroLength)) return;
  const Vec3f axis = AlignRules<Gravity3D>::NamedAxis(alignDirection, *myTransform);
  if (axis == Vec3f(0.0f)) return;
  const Quatf current = myTransform->Rotation();
  // The correction is a world-space turn, so it goes on the left of current; swapped, it would act
  // in the object's own frame.
  const Quatf goal = orbitkit::FromToRotation(axis, away / distance) * current;
  // With a 0.02 s step and slerpSpeed 8 the fraction is 0.16, so an error of 90 degrees shrinks to
  // 75.6 in one step.
  const Quatf next = orbitkit::Slerp(current, goal, orbitkit::Time::Get().DeltaTime() * slerpSpeed);
  if (rotationRigidbody && myRigidbody)
    myRigidbody->MoveRotation(next);
  else
    myTransform->Rotation(next);
}

// --- LookTo2D -----------------------------------------------------------------------------------

void LookTo2D::Describe(orbitkit::TypeBuilder<LookTo2D>& t) {
  t.Name("LookTo2D");
  t.Field("target", &LookTo2D::target);
  t.Field("slerpSpeed", &LookTo2D::slerpSpeed);
  t.Field("direction", &LookTo2D::direction);
  t.Setter("Target", &LookTo2D::target);
  t.Setter("SlerpSpeed", &LookTo2D::slerpSpeed);
}

bool LookTo2D::GoalRotation(Vec3f position, Vec3f targetPosition, Vec3f up, Quatf& goal) {
  const Quatf q = orbitkit::LookRotation(position - targetPosition, up);
  // Quatf takes w first, so this drops x and y. For an object 5 units above its target along y,
  // with hint (0, 0, -1), q is a quarter turn about x: w is about 0.71 and z is 0. Normalised,
  // that gives w 1, no turn, and the up axis points away from the target.
  const Quatf turn(q.w, 0.0f, 0.0f, q.z);
  const float length = std::sqrt(turn.w * turn.w + turn.z * turn.z);
  // Both parts are 0 when q is a half turn about an axis in the x-y plane; dividing would give
  // NaN, so goal stays unwritten.
  if (!(length > 0.0f)) return false;
  goal = Quatf(turn.w / length, 0.0f, 0.0f, turn.z / length);
  return true;
}

void LookTo2D::OnPhysicsStep() {
  if (!target) {
    missing.Report(*this, "no target");
    return;
  }
  orbitkit::Transform& own = GetTransform();
  Quatf goal;
  if (!GoalRotation(own.Position(), target->Position(), direction, goal)) return;
  own.Rotation(
      orbitkit::Slerp(own.Rotation(), goal, orbitkit::Time::Get().DeltaTime() * slerpSpeed));
}

}  // namespace Vrellmoor
