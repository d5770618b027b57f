#pragma once
// Vrell_AlignToForce: a companion of a gravity field that turns every body its field pushes, with
// torque, so that a chosen axis of the body points at the field's force origin (with the default
// Down, bodies keep their underside toward the field), then announces each turn on a static
// event of its own.
//
// Moments:
//   wake     subscribes to the field class's push event, then finds the field on its object;
//   push     (inside the field's physics step, right after each push) a body pushed by its own
//            field that passes `filterProperties` is turned, then OnApplyAlignToForceEvent is
//            raised with the force origin used;
//   destroy  unsubscribes.
// There is no frame or step work of its own. The subscription lives from wake to destroy, so a
// companion the engine disables keeps turning bodies; only `enable` and destruction stop it.
//
// The origin is the field's own rule (Vrell::ForceOrigin) except that the field's height offset
// counts only with `useClosestColliderHeightOffset`. A body exactly at the origin, or whose axis
// already points at it, gets only the damping torque.
//
// `filterProperties` is optional, as on the no-gravity companion: present once loaded from a
// scene, missing (and nothing turned) when the companion was added at run time.
//
// Written once over the dimension (gravity_dims.hpp); AlignRules<D>, below, adds what only this
// companion's twins differ in: the direction enumeration, the default damping, the origin rule
// and the turn. `Vrell_AlignToForce` serves
// the 3D field. `Vrell_AlignToForce2D` serves the 2D field, with its own event, four directions
// (Up, Down, Left, Right: the named axis itself), no maximum angular velocity, a default damping
// of 0.1, and a steering torque of fixed size whose sign `LookAtAngle` gives:
//   torque = LookAtAngle(body, axis, origin) · rotateSpeed − ω · angularVelocityDamping · dt
// with ω in degrees per second and dt the step's delta. The steering term never vanishes: the
// body swings to and fro about the direction of the origin, the damping settling it there.

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

#include "gravity/gravity_dims.hpp"
#include "gravity/vrell.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/static_event.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

template <class D>
class AlignToForceCompanion;

// Where the twins of the align-to-force companion differ, one specialisation per dimension.
template <class D>
struct AlignRules;

template <>
struct AlignRules<Gravity3D> {
  // The body axis turned to point at the force origin.
  enum class AlignDirection : std::int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    Forward = 4,
    Backward = 5
  };
  friend constexpr auto EnumEntries(AlignDirection) {
    using E = AlignDirection;
    return std::array{orbitkit::EnumEntry<E>{E::Up, "Up"},
                      orbitkit::EnumEntry<E>{E::Down, "Down"},
                      orbitkit::EnumEntry<E>{E::Left, "Left"},
                      orbitkit::EnumEntry<E>{E::Right, "Right"},
                      orbitkit::EnumEntry<E>{E::Forward, "Forward"},
                      orbitkit::EnumEntry<E>{E::Backward, "Backward"}};
  }
  static constexpr bool kHasMaxAngularVelocity = true;
  static constexpr float kAngularVelocityDamping = 1.0f;

  // The named axis in the body's own frame (Down: -y).
  static orbitkit::Vec3f LocalAxis(AlignDirection direction);
  // The named axis of `body` in world space.
  static orbitkit::Vec3f NamedAxis(AlignDirection direction, const orbitkit::Transform& body);
  // The force origin: the field's rule at the companion's transform `own`, with the field's
  // height offset only when `useHeightOffset`.
  static orbitkit::Vec3f AlignOrigin(const Vrell& vrell, const orbitkit::Transform& own,
                                     const orbitkit::Rigidbody& rigid, orbitkit::Collider& coll,
                                     bool useHeightOffset);
  // Sets the body's maximum angular velocity and adds, in force mode, the torque that turns the
  // named axis toward `origin`: the turn's Euler angles in degrees (each within ±180) in world
  // space times `rotateSpeed`, minus `angularVelocityDamping` times the angular velocity.
  static void Turn(const AlignToForceCompanion<Gravity3D>& self, orbitkit::Rigidbody& rigid,
                   orbitkit::Vec3f origin);
};

template <>
struct AlignRules<Gravity2D> {
  // The body axis turned to point at the force origin.
  enum class AlignDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
  friend constexpr auto EnumEntries(AlignDirection) {
    using E = AlignDirection;
    return std::array{orbitkit::EnumEntry<E>{E::Up, "Up"}, orbitkit::EnumEntry<E>{E::Down, "Down"},
                      orbitkit::EnumEntry<E>{E::Left, "Left"},
                      orbitkit::EnumEntry<E>{E::Right, "Right"}};
  }
  static constexpr bool kHasMaxAngularVelocity = false;
  static constexpr float kAngularVelocityDamping = 0.1f;

  // The named axis of `body` in the plane: its x and y, z 0.
  static orbitkit::Vec3f NamedAxis(AlignDirection direction, const orbitkit::Transform& body);
  // The force origin: the 2D field's rule at the companion's transform `own`, with the field's
  // height offset only when `useHeightOffset`.
  static orbitkit::Vec3f AlignOrigin(const Vrell2D& vrell, const orbitkit::Transform& own,
                                     const orbitkit::Rigidbody2D& rigid, orbitkit::Collider2D& coll,
                                     bool useHeightOffset);
  // +1 when `axis` must turn counter-clockwise to face `target` from the body's transform
  // position, -1 when clockwise: the sign of axis × (target − position) in the plane, 0 counting
  // as +1.
  static float LookAtAngle(const orbitkit::Rigidbody2D& rigid, orbitkit::Vec3f axis,
                           orbitkit::Vec3f target);
  // Adds, in force mode, the steering torque toward `origin` (see the header comment).
  static void Turn(const AlignToForceCompanion<Gravity2D>& self, orbitkit::Rigidbody2D& rigid,
                   orbitkit::Vec3f origin);
};

// A dimension whose turn is a steering sign (the 2D one), which the companion then offers as
// LookAtAngle.
template <class D>
concept SteersBySign = requires(const typename D::Body& body, orbitkit::Vec3f v) {
  { AlignRules<D>::LookAtAngle(body, v, v) } -> std::same_as<float>;
};

template <class D>
class AlignToForceCompanion final : public orbitkit::Behaviour {
 public:
  using Rules = AlignRules<D>;
  using FieldType = typename D::Field;
  using BodyType = typename D::Body;
  using ColliderType = typename D::Collider;
  using AlignDirection = typename Rules::AlignDirection;
  using FilterProperties = typename FieldType::FilterProperties;

  // Raised after each turned body: (the field, the body, the collider the field found it by,
  // the force origin used).
  using ApplyAlignToForceEvent = void(FieldType& vrell, BodyType& rigid, ColliderType& coll,
                                      orbitkit::Vec3f transPos);
  // One handler list shared by every companion of this class.
  static inline orbitkit::StaticEvent<FieldType&, BodyType&, ColliderType&, orbitkit::Vec3f>
      OnApplyAlignToForceEvent;

  static void Describe(orbitkit::TypeBuilder<AlignToForceCompanion>& t) {
    t.Name("Vrellmoor.Vrell_AlignToForce" + std::string(D::kSuffix));
    t.template Requires<FieldType>();
    t.Field("enable", &AlignToForceCompanion::enable);
    t.Field("alignDirection", &AlignToForceCompanion::alignDirection);
    t.Field("rotateSpeed", &AlignToForceCompanion::rotateSpeed);
    if constexpr (Rules::kHasMaxAngularVelocity)
      t.Field("maxAngularVelocity", &AlignToForceCompanion::maxAngularVelocity);
    t.Field("angularVelocityDamping", &AlignToForceCompanion::angularVelocityDamping);
    t.Field("useClosestColliderHeightOffset",
            &AlignToForceCompanion::useClosestColliderHeightOffset);
    t.Field("filterProperties", &AlignToForceCompanion::filterProperties);
  }

  // While false, no body is turned.
  bool Enable() const { return enable; }
  void Enable(bool value) { enable = value; }
  AlignDirection _alignDirection() const { return alignDirection; }
  void _alignDirection(AlignDirection value) { alignDirection = value; }
  // Gain of the turning torque.
  float RotateSpeed() const { return rotateSpeed; }
  void RotateSpeed(float value) { rotateSpeed = value; }
  // Rad/s, written into each turned body.
  float MaxAngularVelocity() const requires(Rules::kHasMaxAngularVelocity) {
    return maxAngularVelocity;
  }
  void MaxAngularVelocity(float value) requires(Rules::kHasMaxAngularVelocity) {
    maxAngularVelocity = value;
  }
  // Factor of the body's angular velocity taken off the torque.
  float AngularVelocityDamping() const { return angularVelocityDamping; }
  void AngularVelocityDamping(float value) { angularVelocityDamping = value; }
  bool UseClosestColliderHeightOffset() const { return useClosestColliderHeightOffset; }
  void UseClosestColliderHeightOffset(bool value) { useClosestColliderHeightOffset = value; }
  // Which pushed bodies are turned; missing: none.
  std::optional<FilterProperties>& _filterProperties() { return filterProperties; }
  const std::optional<FilterProperties>& _filterProperties() const { return filterProperties; }
  void _filterProperties(std::optional<FilterProperties> value) {
    filterProperties = std::move(value);
  }

  // Each angle (degrees) above 180 less 360; the others as they are (180 stays 180).
  static orbitkit::Vec3f GetRelativeAngles(orbitkit::Vec3f angles) {
    for (int i = 0; i < 3; ++i)
      if (angles[i] > 180.0f) angles[i] -= 360.0f;
    return angles;
  }

  // 2D: the steering sign, +1 or -1, that turns `alignDirection` (a body axis in world space)
  // toward `target`; +1 also when it already faces it or faces straight away.
  static float LookAtAngle(const BodyType& rigid2D, orbitkit::Vec3f alignDirection,
                           orbitkit::Vec3f target) requires SteersBySign<D> {
    return Rules::LookAtAngle(rigid2D, alignDirection, target);
  }

  void OnWake() override {
    FieldType::OnApplyVrellEvent
        .template Subscribe<&AlignToForceCompanion::Vrell_OnApplyVrellEvent>(*this);
    vrell = GetComponent<FieldType>();
  }
  void OnDestroy() override {
    FieldType::OnApplyVrellEvent
        .template Unsubscribe<&AlignToForceCompanion::Vrell_OnApplyVrellEvent>(*this);
  }

 private:
  void Vrell_OnApplyVrellEvent(FieldType& field, BodyType& rigid, ColliderType& coll) {
    if (vrell.Get() == &field) ApplyAlignment(field, rigid, coll);
  }

  void ApplyAlignment(FieldType& field, BodyType& rigid, ColliderType& coll) {
    if (!filterProperties || !enable || !filterProperties->ValidateFilters(rigid, coll)) return;
    const orbitkit::Vec3f origin =
        Rules::AlignOrigin(field, GetTransform(), rigid, coll, useClosestColliderHeightOffset);
    Rules::Turn(*this, rigid, origin);
    if (!OnApplyAlignToForceEvent.Empty())
      OnApplyAlignToForceEvent.Raise(field, rigid, coll, origin);
  }

  bool enable = true;
  AlignDirection alignDirection = AlignDirection::Down;
  float rotateSpeed = 1.0f;
  float maxAngularVelocity = 7.0f;  // stored and used only where the kind has it
  float angularVelocityDamping = Rules::kAngularVelocityDamping;
  bool useClosestColliderHeightOffset = false;
  std::optional<FilterProperties> filterProperties;
  orbitkit::Ref<FieldType> vrell;  // the field on the same object, from wake on
};

using Vrell_AlignToForce = AlignToForceCompanion<Gravity3D>;
using Vrell_AlignToForce2D = AlignToForceCompanion<Gravity2D>;

}  // namespace Vrellmoor
