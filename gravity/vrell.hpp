#pragma once
// Vrell: the 3D gravity field. Every physics step an enabled field finds the rigid bodies inside
// a shape around its object (sphere, capsule cast, ray, box) and pushes or pulls each of them
// once by one of seven force laws, subject to its filters, with optional counter-gravity, a line
// display and a notification for every body it acts on.
//
// Moments:
//   wake          with `memoryProperties.nonAllocPhysics`, makes the two query buffers (a
//                 switch turned on after wake gets them at the first step that uses them);
//   physics step  while `enable`: CalculateAndEstimateForce (vrell.cpp);
//   frame         keeps the line-display child in line with `enable` and the display switch;
//   late frame    while `enable`: the transform record's overrides, then the line redraw.
// A field the engine disables is simply not called: its line display stays as last drawn.
//
// What it shares rule for rule with its 2D twin (the settings both have, the records, the
// run-time state, the moments, the marks, the gathering and judging of results) is written once
// in FieldCore (field_core.hpp); this class adds its shapes, its laws and its own settings.
//
// Settings are reached through accessor pairs that only read or write them (PascalCase for
// plain values, a leading underscore for enumerations, records and `projectForward`); other
// components (guns, pulses, triggers) rewrite `enable`, `shape`, `forceType`, `forceMode`,
// `size`, `boxSize`, `forcePower` and the display switch through those accessors, and the field
// picks every change up at its next moment. The sphere and box queries fill the collider list
// (`colliderListCount`), the capsule and the ray the hit list (`raycastHitListCount`).
//
// Units: metres, seconds, kilograms; `forcePower` is signed (positive pushes away from the force
// origin, negative pulls toward it). Queries leave trigger colliders out.

#include <array>
#include <cstdint>
#include <vector>

#include "gravity/field_core.hpp"
#include "platform/physics3d/physics_types.hpp"

namespace Vrellmoor {

using orbitkit::Collider;
using orbitkit::ForceApplyMode;
using orbitkit::GameObject;
using orbitkit::RayHit3D;
using orbitkit::Ref;
using orbitkit::RgbaColor;
using orbitkit::Rigidbody;
using orbitkit::Transform;
using orbitkit::Vec3f;

class Vrell final : public FieldCore<Gravity3D> {
 public:
  // The query that gathers targets.
  enum class Shape : std::int32_t { Sphere = 0, Capsule = 1, Raycast = 2, Box = 3 };
  // The force law.
  enum class ForceType : std::int32_t {
    ForceAtPosition = 0,
    Force = 1,
    Torque = 2,
    ExplosionForce = 3,
    GravitationalAttraction = 4,
    Velocity = 5,
    AngularVelocity = 6
  };
  using ForceTypeProperties = Vrellmoor::ForceTypeProperties;

  static void Describe(orbitkit::TypeBuilder<Vrell>& t);

  // --- Settings of the 3D field only (the shared ones: FieldCore) ----------------------------
  Shape _shape() const { return shape; }
  void _shape(Shape value) { shape = value; }
  ForceType _forceType() const { return forceType; }
  void _forceType(ForceType value) { forceType = value; }
  ForceApplyMode _forceMode() const { return forceMode; }
  void _forceMode(ForceApplyMode value) { forceMode = value; }
  bool _projectForward() const { return projectForward; }
  void _projectForward(bool value) { projectForward = value; }
  float CapsuleRadius() const { return capsuleRadius; }
  void CapsuleRadius(float value) { capsuleRadius = value; }
  ForceTypeProperties& _forceTypeProperties() { return forceTypeProperties; }
  const ForceTypeProperties& _forceTypeProperties() const { return forceTypeProperties; }
  void _forceTypeProperties(ForceTypeProperties value) { forceTypeProperties = value; }

  // --- The step (vrell.cpp) ----------------------------------------------------------------
  // One physics step: clean the marks, query the shape, then judge each result in order.
  void CalculateAndEstimateForce();

  // --- Force origin and laws (vrell_forces.cpp) ----------------------------------------------
  // Finds the origin for `rigid` (found through `coll`), applies the law of `forceType` and then
  // counter-gravity. `trans` is the field's own transform. With ClosestCollider and a list of
  // which no entry is usable, the origin stays at the field (rather than the infinite point).
  void ApplyForce(Rigidbody& rigid, Transform& trans, Collider& coll);
  // The force origin for `rigid` (found through `coll`) with `heightOffset` in place of the
  // record's: `trans`'s position, or with ClosestCollider the nearest point of the listed
  // colliders raised toward the body (the align-to-force companion passes its own offset).
  Vec3f ForceOrigin(const Rigidbody& rigid, const Transform& trans, Collider& coll,
                    float heightOffset) const;
  // The laws; `transPos` is the force origin.
  void ApplyVrellForceAtPosition(Rigidbody& rigid, Vec3f transPos, Transform& trans);
  void ApplyVrellForce(Rigidbody& rigid, Vec3f transPos, Transform& trans);
  void ApplyVrellTorque(Rigidbody& rigid, Vec3f transPos, Transform& trans);
  void ApplyVrellExplosionForce(Rigidbody& rigid, Vec3f transPos, Transform& trans);
  void ApplyVrellGravitationalAttraction(Rigidbody& rigid, Vec3f transPos, Transform& trans);
  void ApplyVrellVelocity(Rigidbody& rigid, Vec3f transPos, Transform& trans);
  void ApplyVrellAngularVelocity(Rigidbody& rigid, Vec3f transPos, Transform& trans);
  // The point nearest to `point` over the usable entries of the list (existing, own object
  // active, collider enabled); the earlier entry wins a tie; the infinite point when none is
  // usable.
  static Vec3f FindClosestPoints(Vec3f point, const std::vector<Ref<Collider>>& closestColliders);
  // The point of the collider nearest to `point` at its current pose (`point` itself when
  // inside); `point` for a missing collider.
  static Vec3f FindClosestPoints(Vec3f point, const Ref<Collider>& closestCollider);

  // --- Line display (vrell_line.cpp) ---------------------------------------------------------
  // Redraws the display: width, corner vertices, material, colour by the sign of `forcePower`,
  // and the spokes of the shape. The colour goes on the renderer's own material instance, also
  // when the field names no material.
  void DrawGravityForceLineRenderer();

 private:
  friend constexpr auto EnumEntries(Shape) {
    return std::array{orbitkit::EnumEntry<Shape>{Shape::Sphere, "Sphere"},
                      orbitkit::EnumEntry<Shape>{Shape::Capsule, "Capsule"},
                      orbitkit::EnumEntry<Shape>{Shape::Raycast, "Raycast"},
                      orbitkit::EnumEntry<Shape>{Shape::Box, "Box"}};
  }
  friend constexpr auto EnumEntries(ForceType) {
    using E = ForceType;
    return std::array{orbitkit::EnumEntry<E>{E::ForceAtPosition, "ForceAtPosition"},
                      orbitkit::EnumEntry<E>{E::Force, "Force"},
                      orbitkit::EnumEntry<E>{E::Torque, "Torque"},
                      orbitkit::EnumEntry<E>{E::ExplosionForce, "ExplosionForce"},
                      orbitkit::EnumEntry<E>{E::GravitationalAttraction, "GravitationalAttraction"},
                      orbitkit::EnumEntry<E>{E::Velocity, "Velocity"},
                      orbitkit::EnumEntry<E>{E::AngularVelocity, "AngularVelocity"}};
  }

  // ForceOrigin with ClosestCollider and a list with entries.
  Vec3f ClosestColliderOrigin(const Rigidbody& rigid, const Transform& trans, Collider& coll,
                              float heightOffset) const;
  // The push direction of the ForceAtPosition, Force and Velocity laws.
  Vec3f Direction(const Rigidbody& rigid, Vec3f origin, const Transform& trans) const;
  void AddCounterGravity(Rigidbody& rigid) const;

  Shape shape = Shape::Sphere;
  ForceType forceType = ForceType::ForceAtPosition;
  ForceApplyMode forceMode = ForceApplyMode::Force;
  bool projectForward = false;
  float capsuleRadius = 2.0f;
  ForceTypeProperties forceTypeProperties;
};

}  // namespace Vrellmoor
