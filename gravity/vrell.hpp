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
// Settings are private and reached through accessor pairs that only read or write them
// (PascalCase for plain values, a leading underscore for enumerations, records and
// `projectForward`); other components (guns, pulses, triggers) rewrite `enable`, `shape`,
// `forceType`, `forceMode`, `size`, `boxSize`, `forcePower` and the display switch through those
// accessors, and the field picks every change up at its next moment. The run-time fields below
// are public for companions and tools to read; only the field writes them.
//
// Units: metres, seconds, kilograms; `forcePower` is signed (positive pushes away from the force
// origin, negative pulls toward it). Queries leave trigger colliders out.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "gravity/field_records.hpp"
#include "gravity/field_step.hpp"
#include "gravity/target_filter.hpp"
#include "platform/physics3d/physics_types.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/ref_map.hpp"
#include "platform/scene/static_event.hpp"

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

class Vrell final : public orbitkit::Behaviour {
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
  using ForcePosition = Vrellmoor::ForcePosition;

  using TransformProperties = Vrellmoor::TransformProperties;
  using ForcePositionProperties = ForcePositionRecord<FieldTraits3D>;
  using ForceTypeProperties = Vrellmoor::ForceTypeProperties;
  using FilterProperties = TargetFilter<FieldTraits3D>;
  using EventProperties = Vrellmoor::EventProperties;
  using DrawGravityProperties = Vrellmoor::DrawGravityProperties;
  using MemoryProperties = Vrellmoor::MemoryProperties;

  // Raised after each body a field pushed: (the field, the body, the collider it was found by).
  using ApplyVrellEvent = void(Vrell& vrell, Rigidbody& rigid, Collider& coll);
  // One handler list shared by every 3D field.
  static inline orbitkit::StaticEvent<Vrell&, Rigidbody&, Collider&> OnApplyVrellEvent;
  // The name of every line-display child object.
  static constexpr std::string_view VrelmoorLineName = "Vrelmoor_LineDisplay";
  // The message sent to each pushed body's object, with the field as its argument.
  static constexpr std::string_view kApplyMessage = "OnApplyVrell";

  static void Describe(orbitkit::TypeBuilder<Vrell>& t);

  // --- Settings -----------------------------------------------------------------------------
  bool Enable() const { return enable; }
  void Enable(bool value) { enable = value; }
  Shape _shape() const { return shape; }
  void _shape(Shape value) { shape = value; }
  ForceType _forceType() const { return forceType; }
  void _forceType(ForceType value) { forceType = value; }
  ForceApplyMode _forceMode() const { return forceMode; }
  void _forceMode(ForceApplyMode value) { forceMode = value; }
  bool CounterGravity() const { return counterGravity; }
  void CounterGravity(bool value) { counterGravity = value; }
  float CounterGravityMultiplier() const { return counterGravityMultiplier; }
  void CounterGravityMultiplier(float value) { counterGravityMultiplier = value; }
  bool LerpVelocity() const { return lerpVelocity; }
  void LerpVelocity(bool value) { lerpVelocity = value; }
  bool _projectForward() const { return projectForward; }
  void _projectForward(bool value) { projectForward = value; }
  // Sphere radius; length of the capsule cast and of the ray; radius of the explosion law.
  float Size() const { return size; }
  void Size(float value) { size = value; }
  float CapsuleRadius() const { return capsuleRadius; }
  void CapsuleRadius(float value) { capsuleRadius = value; }
  // Half extents of the box along the field's right, up and forward axes.
  Vec3f BoxSize() const { return boxSize; }
  void BoxSize(Vec3f value) { boxSize = value; }
  float ForcePower() const { return forcePower; }
  void ForcePower(float value) { forcePower = value; }
  float VelocityDamping() const { return velocityDamping; }
  void VelocityDamping(float value) { velocityDamping = value; }
  float AngularVelocityDamping() const { return angularVelocityDamping; }
  void AngularVelocityDamping(float value) { angularVelocityDamping = value; }

  TransformProperties& _transformProperties() { return transformProperties; }
  const TransformProperties& _transformProperties() const { return transformProperties; }
  void _transformProperties(TransformProperties value) { transformProperties = std::move(value); }
  ForcePositionProperties& _forcePositionProperties() { return forcePositionProperties; }
  const ForcePositionProperties& _forcePositionProperties() const {
    return forcePositionProperties;
  }
  void _forcePositionProperties(ForcePositionProperties value) {
    forcePositionProperties = std::move(value);
  }
  ForceTypeProperties& _forceTypeProperties() { return forceTypeProperties; }
  const ForceTypeProperties& _forceTypeProperties() const { return forceTypeProperties; }
  void _forceTypeProperties(ForceTypeProperties value) { forceTypeProperties = value; }
  FilterProperties& _filterProperties() { return filterProperties; }
  const FilterProperties& _filterProperties() const { return filterProperties; }
  void _filterProperties(FilterProperties value) { filterProperties = std::move(value); }
  EventProperties& _eventProperties() { return eventProperties; }
  const EventProperties& _eventProperties() const { return eventProperties; }
  void _eventProperties(EventProperties value) { eventProperties = value; }
  DrawGravityProperties& _drawGravityProperties() { return drawGravityProperties; }
  const DrawGravityProperties& _drawGravityProperties() const { return drawGravityProperties; }
  void _drawGravityProperties(DrawGravityProperties value) { drawGravityProperties = value; }
  MemoryProperties& _memoryProperties() { return memoryProperties; }
  const MemoryProperties& _memoryProperties() const { return memoryProperties; }
  void _memoryProperties(MemoryProperties value) { memoryProperties = value; }

  // Read-outs: how many results the last sphere or box query, and the last capsule or ray
  // query, returned. Each keeps its value while the other pair of shapes is in use.
  std::int32_t ColliderListCount() const { return colliderListCount; }
  std::int32_t RaycastHitListCount() const { return raycastHitListCount; }

  // --- Run-time state (not stored) -------------------------------------------------------
  bool isSelected = false;       // editor selection; nothing here sets it
  Ref<GameObject> vrelmoorLine;  // the line-display child, while the display is on
  // Results of the sphere and box queries: the buffer (buffer-filling form) or the last array an
  // allocating query returned. Entries beyond the count are older results.
  std::vector<Ref<Collider>> colliderList;
  // Results of the capsule and ray queries, likewise.
  std::vector<RayHit3D> raycastHitList;
  // Bodies already judged in the current step (true), made by the first step: a hash map keyed
  // by body identity (a flat one, for the per-hit lookups). Entries are never removed; the clean
  // at the start of each step sets them back to false.
  std::optional<orbitkit::RefMap<Rigidbody, bool>> rigidbodyCollection;
  RgbaColor DebugGravityLineColorA;  // gizmo line colour
  RgbaColor DebugGravityLineColorB;  // gizmo fill colour

  // --- The step (vrell.cpp) ----------------------------------------------------------------
  // One physics step: clean the marks, query the shape, then judge each result in order.
  void CalculateAndEstimateForce();
  // Sets back to false the mark of every body attached to a collider in either results array,
  // over each array's whole length.
  void RigidbodieCollectionClean();
  // False when `rigid` was already judged in this step.
  bool RigidbodieCollectionValidate(Rigidbody& rigid) const;
  // Marks `rigid` as judged in this step.
  void RigidbodieCollectionUpdate(Rigidbody& rigid);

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
  // `a` moved toward `b` by `x`; `a` itself when the two are within 1e-5 of each other.
  static Vec3f GetVectorHeightOffset(Vec3f a, Vec3f b, float x);

  // --- Line display (vrell_line.cpp) ---------------------------------------------------------
  // Redraws the display: width, corner vertices, material, colour by the sign of `forcePower`,
  // and the spokes of the shape. The colour goes on the renderer's own material instance, also
  // when the field names no material.
  void DrawGravityForceLineRenderer();
  // Sets the two gizmo colours by the sign of `forcePower`.
  void SetupDebugColors();

  void OnWake() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnPhysicsStep() override;

 private:
  friend struct FieldStep;  // the step it shares with its twin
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
  // Makes the buffers that wake made, or would have made (see OnWake).
  void MakeMissingBuffers();
  void KeepLineDisplay();

  bool enable = true;
  Shape shape = Shape::Sphere;
  ForceType forceType = ForceType::ForceAtPosition;
  ForceApplyMode forceMode = ForceApplyMode::Force;
  bool counterGravity = false;
  float counterGravityMultiplier = 1.0f;
  bool lerpVelocity = false;
  bool projectForward = false;
  float size = 5.0f;
  float capsuleRadius = 2.0f;
  Vec3f boxSize{5.0f, 5.0f, 5.0f};
  float forcePower = 10.0f;
  float velocityDamping = 0.0f;
  float angularVelocityDamping = 0.0f;
  TransformProperties transformProperties;
  ForcePositionProperties forcePositionProperties;
  ForceTypeProperties forceTypeProperties;
  FilterProperties filterProperties;
  EventProperties eventProperties;
  DrawGravityProperties drawGravityProperties;
  MemoryProperties memoryProperties;
  std::int32_t colliderListCount = 0;
  std::int32_t raycastHitListCount = 0;

  ResultsState colliderListState_;
  ResultsState raycastHitListState_;
};

}  // namespace Vrellmoor
