#pragma once
// Vrell2D: the 2D gravity field, the twin of `Vrell` on the 2D physics world. Every physics step
// an enabled field finds the 2D bodies inside a shape around its object (circle, ray, box) and
// pushes or pulls each of them once by one of six force laws, subject to its filters, with
// optional counter-gravity, a line display and a notification for every body it acts on.
//
// The same design as `Vrell` (see vrell.hpp for the moments, the accessors and who rewrites
// which setting), and the same core (FieldCore, field_core.hpp, over Gravity2D): it shares the
// transform, event, drawing and memory records with it and has its own force-position and
// filter records over 2D colliders. It is a separate class: its static event
// `OnApplyVrellEvent` hears only 2D fields. The message it sends to each pushed body's
// object has the same text as the 3D field's, "OnApplyVrell", with the 2D field as argument; a
// receiver that takes a 3D field is skipped by the message layer.
//
// Where the 2D step differs from the 3D one:
//   - the box is a cast that does not move (every collider the box overlaps where it stands), so
//     its results are hit records counted in `raycastHitListCount`, not `colliderListCount`;
//   - the queries follow the 2D world's "queries hit triggers" setting (on by default) and the
//     step leaves triggers out itself, so triggers take up room in the buffers;
//   - the ray points along the field's right axis, and `projectRight` replaces `projectForward`;
//   - the angular laws act about the axis facing the viewer with the sign opposite to the power,
//     the damping scaled by dt and added to the power before the sign flips;
//   - GravitationalAttraction tests for NaN before the damping, so a body exactly at the origin
//     still gets the damping force;
//   - counter-gravity is a force (not an acceleration) against the 3D world's gravity, scaled
//     by the body's gravity scale, whatever the 2D gravity setting;
//   - the closest-collider origin measures from the pushed collider's transform in both forms,
//     and the closest points come from the 2D minimum-separation query between two colliders.
//
// Units: metres, seconds, kilograms; 2D angles in degrees and angular velocity in degrees per
// second (counter-clockwise positive). Positions read from transforms are 3D; the 2D world takes
// their x and y, and points it returns are (x, y, 0). Lengths in the laws are over all three
// components, so an object's z takes part in them.

#include <array>
#include <cstdint>
#include <vector>

#include "gravity/field_core.hpp"
#include "platform/physics2d/physics2d_types.hpp"

namespace Vrellmoor {

using orbitkit::Collider2D;
using orbitkit::ForceApplyMode2D;
using orbitkit::GameObject;
using orbitkit::RayHit2D;
using orbitkit::Ref;
using orbitkit::RgbaColor;
using orbitkit::Rigidbody2D;
using orbitkit::Transform;
using orbitkit::Vec2f;
using orbitkit::Vec3f;

class Vrell2D final : public FieldCore<Gravity2D> {
 public:
  // The query that gathers targets; Sphere is a circle.
  enum class Shape2D : std::int32_t { Sphere = 0, Raycast = 1, Box = 2 };
  // The force law. There is no explosion law, so the numbers differ from the 3D field's from
  // GravitationalAttraction on.
  enum class ForceType2D : std::int32_t {
    ForceAtPosition = 0,
    Force = 1,
    Torque = 2,
    GravitationalAttraction = 3,
    Velocity = 4,
    AngularVelocity = 5
  };

  static void Describe(orbitkit::TypeBuilder<Vrell2D>& t);

  // --- Settings of the 2D field only (the shared ones: FieldCore) ----------------------------
  Shape2D _shape2D() const { return shape2D; }
  void _shape2D(Shape2D value) { shape2D = value; }
  ForceType2D _forceType2D() const { return forceType2D; }
  void _forceType2D(ForceType2D value) { forceType2D = value; }
  ForceApplyMode2D _forceMode2D() const { return forceMode2D; }
  void _forceMode2D(ForceApplyMode2D value) { forceMode2D = value; }
  bool _projectRight() const { return projectRight; }
  void _projectRight(bool value) { projectRight = value; }

  // --- The step (vrell2d.cpp) --------------------------------------------------------------
  // One physics step: clean the marks, query the shape, then judge each result in order. The
  // circle fills the collider list, the ray and the box the hit list.
  void CalculateAndEstimateForce();

  // --- Force origin and laws (vrell2d_forces.cpp) --------------------------------------------
  // Finds the origin for `rigid` (found through `coll`), applies the law of `forceType2D` and
  // then counter-gravity. `trans` is the field's own transform. With ClosestCollider and a list
  // of which no entry is usable, the origin stays at the field (rather than the infinite point).
  void ApplyForce(Rigidbody2D& rigid, Transform& trans, Collider2D& coll);
  // The force origin for a body found through `coll`, with `heightOffset` in place of the
  // record's: `trans`'s position, or with ClosestCollider the nearest point of the listed
  // colliders raised toward `coll`'s transform (the align-to-force companion passes its own
  // offset).
  Vec3f ForceOrigin(const Transform& trans, const Collider2D& coll, float heightOffset) const;
  // The laws; `transPos` is the force origin.
  void ApplyVrellForceAtPosition(Rigidbody2D& rigid, Vec3f transPos, Transform& trans);
  void ApplyVrellForce(Rigidbody2D& rigid, Vec3f transPos, Transform& trans);
  void ApplyVrellTorque(Rigidbody2D& rigid, Vec3f transPos, Transform& trans);
  void ApplyVrellGravitationalAttraction(Rigidbody2D& rigid, Vec3f transPos, Transform& trans);
  void ApplyVrellVelocity(Rigidbody2D& rigid, Vec3f transPos, Transform& trans);
  void ApplyVrellAngularVelocity(Rigidbody2D& rigid, Vec3f transPos, Transform& trans);
  // Over the usable entries of the list (existing, own object active, collider enabled), the
  // point of the pair {`point`, entry} that lies nearest to `point`'s position: on the entry
  // when `findClosestPoint` is false, on `point` itself when it is true. The list is walked
  // afresh for each form, so the two forms may pick different entries. The earlier entry wins a
  // tie; the infinite point when none is usable.
  static Vec3f FindClosestPoints(const Collider2D& point,
                                 const std::vector<Ref<Collider2D>>& closestColliders,
                                 bool findClosestPoint);
  // From the minimum separation of `point` against `closestCollider`: the point on `point` when
  // `findClosestPoint` is true, else the point on `closestCollider`, as (x, y, 0). A missing
  // `closestCollider` gives `point`'s position; shapes that cannot be measured (not finite)
  // give the infinite point.
  static Vec3f FindClosestPoints(const Collider2D& point, const Ref<Collider2D>& closestCollider,
                                 bool findClosestPoint);

  // --- Line display (vrell2d_line.cpp) -------------------------------------------------------
  // Redraws the display in the field's plane: width, corner vertices, material, colour by the
  // sign of `forcePower`, and the spokes of the shape (the ray along the right axis).
  void DrawGravityForceLineRenderer();

 private:
  friend constexpr auto EnumEntries(Shape2D) {
    return std::array{orbitkit::EnumEntry<Shape2D>{Shape2D::Sphere, "Sphere"},
                      orbitkit::EnumEntry<Shape2D>{Shape2D::Raycast, "Raycast"},
                      orbitkit::EnumEntry<Shape2D>{Shape2D::Box, "Box"}};
  }
  friend constexpr auto EnumEntries(ForceType2D) {
    using E = ForceType2D;
    return std::array{orbitkit::EnumEntry<E>{E::ForceAtPosition, "ForceAtPosition"},
                      orbitkit::EnumEntry<E>{E::Force, "Force"},
                      orbitkit::EnumEntry<E>{E::Torque, "Torque"},
                      orbitkit::EnumEntry<E>{E::GravitationalAttraction, "GravitationalAttraction"},
                      orbitkit::EnumEntry<E>{E::Velocity, "Velocity"},
                      orbitkit::EnumEntry<E>{E::AngularVelocity, "AngularVelocity"}};
  }

  // The push direction of the ForceAtPosition, Force and Velocity laws.
  Vec2f Direction(const Rigidbody2D& rigid, Vec3f origin, const Transform& trans) const;
  // The value both angular laws aim for: -(power + kw·w·dt).
  float AngularTarget(const Rigidbody2D& rigid) const;
  void AddCounterGravity(Rigidbody2D& rigid) const;

  Shape2D shape2D = Shape2D::Sphere;
  ForceType2D forceType2D = ForceType2D::ForceAtPosition;
  ForceApplyMode2D forceMode2D = ForceApplyMode2D::Force;
  bool projectRight = false;
};

}  // namespace Vrellmoor
